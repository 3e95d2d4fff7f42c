#include "EtapasExecucao.h"
#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"

namespace {

// The revenue rows as RECTAB names them and as the journal's codes key them, with each kind of
// statement: codes the join cannot name, codes it names twice, codes longer than 13 characters.
class LinhasReceita : public QuadroFixture, public ::testing::WithParamInterface<Instrucoes>
{
protected:
    LinhasReceita()
    {
        db.run("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11.00', 'IRRF – Rendimentos do Trabalho');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.03.11.00', 'SUS – Atenção Básica');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.01.21.00', 'Cota-Parte do FPM');"
               // two names for one rebuilt number: the first in code order names the code
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.06.00.00', 'Transferência B');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718-06-00-00', 'Transferência A')");
        AtualizaCodigosReceita(consulta);
    }

    ContextoExecucao execucao() { return {consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1, GetParam())}; }
    mem::MemTable quadro1()
    {
        ContextoExecucao e = execucao();
        mem::MemTable t;
        TEnsinoQ1::GeraQuadro(t, e);
        return t;
    }
    mem::MemTable quadro2()
    {
        ContextoExecucao e = execucao();
        mem::MemTable t;
        TEnsinoQ2::GeraQuadro(t, "O", e);
        return t;
    }
    // Earmark group 300 reaches Quadro 2; 100 leaves a line to Quadro 1 alone.
    static Lancamento lancamento(const char *conta, const char *codre, const char *debit, const char *credi,
                                 const char *vingrupo = "100")
    {
        return {conta, codre, QDate(2020, 2, 1), 1, debit, credi, "02", vingrupo, "001"};
    }
    static QStringList linhasDoCodigo(const mem::MemTable &t, const char *coluna, const QString &codigo)
    {
        QStringList r;
        for (int i = 0; i < t.rowCount(); ++i)
            if (t.value(i, coluna).toString() == codigo)
                r << t.value(i, "SEQ").toString();
        return r;
    }
};

TEST_P(LinhasReceita, CodesTheJoinCannotNameTakeTheNameOfTheirPaddedNumber)
{
    insereLancamentos(db, {
                              lancamento("621200000", "11130311", "0.00", "10.00"),     // eight digits
                              lancamento("621200000", "11130341", "0.00", "20.00"),     // no RECTAB row
                              lancamento("621200000", "1113031100001", "0.00", "5.00"), // over ten digits
                              lancamento("621200000", "17180121", "0.00", "30.00"),
                              lancamento("521110101", "17180311", "40.00", "0.00", "300"), // Quadro 2
                          });
    const mem::MemTable q1 = quadro1();
    struct Caso
    {
        const char *codigo, *titulo;
    };
    const Caso casos[] = {
        {"11130311", "           11130311 - IRRF – Rendimentos do Trabalho"},
        {"11130341", "           11130341 - "},
        {"1113031100001", "           1113031100001 - "},
        {"17180121", "           17180121 - Cota-Parte do FPM"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(q1.value(linha(q1, "QUADRO;RECEITA", {1, c.codigo}), "TITULO").toString().toStdString(), c.titulo);

    const mem::MemTable q2 = quadro2();
    ASSERT_EQ(q2.rowCount(), 1);
    EXPECT_EQ(q2.value(0, "NOMRE").toString().toStdString(), "SUS – Atenção Básica");
    EXPECT_EQ(Dinheiro::deValor(q2.value(0, "PREV_INICIAL")).paraDouble(), 40.0);
}

// The join gives the code two groups, one per name: the code is one row, named by the first
// RECTAB row in code order, with its amounts counted once, and so are the totals above it.
TEST_P(LinhasReceita, CodeTheJoinNamesTwiceIsOneRowCountedOnce)
{
    insereLancamentos(db, {
                              lancamento("521110101", "171806", "1000.00", "0.00", "300"),
                              lancamento("621200000", "171806", "0.00", "300.00", "300"),
                              lancamento("621320000", "171806", "0.00", "50.00", "300"),
                          });
    const mem::MemTable q1 = quadro1();
    ASSERT_EQ(linhasDoCodigo(q1, "RECEITA", "171806"), QStringList{"32"});
    const int r = linha(q1, "QUADRO;RECEITA", {1, "171806"});
    EXPECT_EQ(q1.value(r, "TITULO").toString().toStdString(), "           171806 - Transferência A");
    for (const int seq : {32, 31, 30, 50}) {
        const int s = seq == 32 ? r : linha(q1, "SEQ", {seq});
        EXPECT_EQ(num(q1, s, "PREV_INICIAL"), 1000.0) << seq;
        EXPECT_EQ(num(q1, s, "PREV_ATUAL"), 1000.0) << seq;
        EXPECT_EQ(num(q1, s, "ACUMULADO"), 250.0) << seq;
    }

    const mem::MemTable q2 = quadro2();
    ASSERT_EQ(linhasDoCodigo(q2, "CODRE", "171806"), QStringList{"1"});
    EXPECT_EQ(q2.value(0, "NOMRE").toString().toStdString(), "Transferência A");
    EXPECT_EQ(num(q2, 0, "ACUMULADO"), 250.0);
}

// A code longer than 13 characters is one row keyed by the whole code.
TEST_P(LinhasReceita, CodesOfFourteenOrMoreCharactersAreOneRow)
{
    const char *longo = "11130311000001234567"; // twenty characters, as many as CODRE holds
    insereLancamentos(db, {
                              lancamento("521110101", longo, "100.00", "0.00"),
                              lancamento("621200000", longo, "0.00", "70.00"),
                              lancamento("621320000", longo, "0.00", "5.00"),
                              lancamento("521110101", "17180311000001", "40.00", "0.00", "300"),
                              lancamento("521210101", "17180311000001", "2.00", "0.00", "300"),
                          });
    const mem::MemTable q1 = quadro1();
    ASSERT_EQ(linhasDoCodigo(q1, "RECEITA", longo), QStringList{"4"});
    const int r = linha(q1, "QUADRO;RECEITA", {1, longo});
    EXPECT_EQ(q1.value(r, "TITULO").toString().toStdString(), "           " + std::string(longo) + " - ");
    EXPECT_EQ(num(q1, r, "PREV_INICIAL"), 100.0);
    EXPECT_EQ(num(q1, r, "PREV_ATUAL"), 100.0);
    EXPECT_EQ(num(q1, r, "ACUMULADO"), 65.0);

    const mem::MemTable q2 = quadro2();
    ASSERT_EQ(q2.rowCount(), 1);
    EXPECT_EQ(q2.value(0, "CODRE").toString().toStdString(), "17180311000001");
    EXPECT_EQ(num(q2, 0, "PREV_INICIAL"), 40.0);
    EXPECT_EQ(num(q2, 0, "PREV_ATUAL"), 42.0);
}

INSTANTIATE_TEST_SUITE_P(Instrucoes, LinhasReceita, ::testing::Values(Instrucoes::Especificadas, Instrucoes::Unificadas),
                         [](const auto &info) {
                             return info.param == Instrucoes::Especificadas ? "Especificadas" : "Unificadas";
                         });

} // namespace
