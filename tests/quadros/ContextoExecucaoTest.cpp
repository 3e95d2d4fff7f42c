#include "DinheiroTeste.h"
#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ5.h"

namespace {

// Two runs in one process, as the minimum panel computing a quarter while a Quadro screen runs
// another period at another scale: each run's parameters and Quadro 5's bases stay its own.
class DuasExecucoes : public QuadroFixture
{
protected:
    DuasExecucoes()
    {
        db.run("INSERT INTO DESDIS VALUES (1, '10', '301', NULL, '90')");
        Lancamento despesa{"622130100", "", QDate(2020, 2, 10), 1, "0.00", "12345.67", "01", "310", "001", "10", "301",
                           "3.3.90.30.00"};
        despesa.fichaDes = 1;
        insereLancamentos(db, {
                                  {"621200000", "11130311", QDate(2020, 2, 1), 1, "0.00", "100000.00"},
                                  {"621200000", "11130311", QDate(2020, 11, 5), 1, "0.00", "333333.33"},
                                  {"521110101", "17180121", QDate(2020, 1, 2), 1, "765432.10", "0.00"},
                                  despesa,
                              });
    }

    static ParametrosExecucao marco() { return ParametrosExecucao::para(QDate(2020, 3, 31), 1); }
    static ParametrosExecucao dezembro() { return ParametrosExecucao::para(QDate(2020, 12, 31), 1000); }

    static std::vector<QVariant> valores(const mem::MemTable &t)
    {
        std::vector<QVariant> v;
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < int(t.columns().size()); ++c)
                v.push_back(t.value(r, c));
        return v;
    }
};

TEST_F(DuasExecucoes, InterleavedRunsKeepTheirOwnParametersAndBases)
{
    // The March run alone.
    mem::MemTable q1Sozinho, aSozinho, bSozinho, cSozinho;
    ContextoExecucao sozinho(consulta, marco());
    TEnsinoQ1::GeraQuadro(q1Sozinho, sozinho);
    TEnsinoQ5::GeraQuadro(aSozinho, bSozinho, cSozinho, sozinho);

    // The same run with a December run at R$ 1000 between each of its steps.
    ContextoExecucao trimestre(consulta, marco());
    ContextoExecucao tela(consulta, dezembro());
    mem::MemTable q1, a, b, c, outroQ1, outroB;
    TEnsinoQ5::GeraQuadroA(a, trimestre);
    TEnsinoQ1::GeraQuadro(outroQ1, tela);
    TEnsinoQ5::GeraQuadroB(b, trimestre);
    TEnsinoQ5::GeraQuadroB(outroB, tela);
    TEnsinoQ1::GeraQuadro(q1, trimestre);
    TEnsinoQ5::GeraQuadroC(c, trimestre);

    // The other run did see other figures, so leaking them would show.
    ASSERT_NE(tela.bases.arrecadacao, trimestre.bases.arrecadacao);
    ASSERT_NE(valores(outroQ1), valores(q1));
    EXPECT_EQ(tela.bases.arrecadacao, 433.33_r);

    EXPECT_EQ(trimestre.bases.previsao, sozinho.bases.previsao);
    EXPECT_EQ(trimestre.bases.arrecadacao, 100000.00_r);
    EXPECT_EQ(valores(q1), valores(q1Sozinho));
    EXPECT_EQ(valores(a), valores(aSozinho));
    EXPECT_EQ(valores(b), valores(bSozinho));
    EXPECT_EQ(valores(c), valores(cSozinho));
    EXPECT_EQ(Dinheiro::deValor(c.value(0, "EMPENHADO_PER")).paraDouble(), 12.35); // 12345.67 of the March base 100000.00
}

// A context that has had no B run gives C no bases: its percentages are missing, whatever
// another run computed before.
TEST_F(DuasExecucoes, AFreshRunStartsWithoutBases)
{
    ContextoExecucao anterior(consulta, marco());
    mem::MemTable a, b, c;
    TEnsinoQ5::GeraQuadro(a, b, c, anterior);
    ASSERT_FALSE(c.value(0, "EMPENHADO_PER").isNull());

    ContextoExecucao nova(consulta, marco());
    mem::MemTable soC;
    TEnsinoQ5::GeraQuadroC(soC, nova);
    EXPECT_EQ(Dinheiro::deValor(soC.value(0, "EMPENHADO")).paraDouble(), 12345.67);
    EXPECT_TRUE(soC.value(0, "EMPENHADO_PER").isNull());
    EXPECT_TRUE(soC.value(0, "DOTACAO_PER").isNull());
}

} // namespace
