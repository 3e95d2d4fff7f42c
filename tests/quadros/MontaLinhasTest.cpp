#include "FbError.h"
#include "MontaLinhas.h"
#include "QuadroFixture.h"

namespace {

// A minimal revenue layout: match key QUADRO;RECEITA, amounts of three passes.
class MontaLinhasMecanica : public QuadroFixture
{
protected:
    MontaLinhasMecanica()
    {
        t.define({{"QUADRO", mem::ColumnType::Integer},
                  {"SEQ", mem::ColumnType::Integer},
                  {"RECEITA", mem::ColumnType::Text, 13},
                  {"TITULO", mem::ColumnType::Text, 255},
                  {"PREV_INICIAL", mem::ColumnType::Float},
                  {"ACUMULADO", mem::ColumnType::Float}});
        formato.chave = "QUADRO;RECEITA";
        formato.colunasChaveConsulta = {"CODRE"};
        formato.colunasValor = {"PREV_INICIAL", "ACUMULADO"};
        formato.copias = {{"RECEITA", "CODRE"}};
    }

    static QString soma(const char *conta, const char *sinal = "SUM(P.DEBIT)-SUM(P.CREDI)")
    {
        return QStringLiteral("SELECT P.CODRE, CAST(%1 AS NUMERIC(14,2)) AS \"V\" FROM CONDIA_TCE P WHERE P.BALCO = '%2' "
                              "GROUP BY P.CODRE")
            .arg(sinal, conta);
    }
    std::vector<Passo> passos()
    {
        return {{soma("A"), "V", "PREV_INICIAL", ModoPasso::Acrescenta},
                {soma("C", "SUM(P.CREDI)-SUM(P.DEBIT)"), "V", "ACUMULADO", ModoPasso::Substitui},
                {soma("D", "SUM(P.CREDI)-SUM(P.DEBIT)"), "V", "ACUMULADO", ModoPasso::Subtrai}};
    }

    mem::MemTable t;
    FormatoLinhas formato;
};

TEST_F(MontaLinhasMecanica, LaterPassesFindTheFirstRowOrAppendWithSignedAmounts)
{
    insereLancamentos(db, {
        {"A", "X1", QDate(2020, 1, 1), 1, "100.00", "0.00"},
        {"C", "X1", QDate(2020, 1, 1), 1, "0.00", "1000.00"},
        {"D", "X1", QDate(2020, 1, 1), 1, "0.00", "150.00"},
        {"C", "X2", QDate(2020, 1, 1), 1, "0.00", "20.00"}, // only collected
        {"D", "X3", QDate(2020, 1, 1), 1, "0.00", "150.00"}, // only deducted
    });
    MontaLinhas(t, consulta, formato, {1, 4, "sec"}, passos(), 1);
    ASSERT_EQ(t.rowCount(), 3);
    const int x1 = t.locate("QUADRO;RECEITA", {1, "X1"});
    EXPECT_EQ(t.value(x1, "PREV_INICIAL").toDouble(), 100.0);
    EXPECT_EQ(t.value(x1, "ACUMULADO").toDouble(), 850.0);
    const int x2 = t.locate("QUADRO;RECEITA", {1, "X2"});
    EXPECT_EQ(t.value(x2, "PREV_INICIAL").toDouble(), 0.0);
    EXPECT_EQ(t.value(x2, "ACUMULADO").toDouble(), 20.0);
    EXPECT_EQ(t.value(x2, "SEQ").toInt(), 4);
    EXPECT_EQ(t.value(t.locate("QUADRO;RECEITA", {1, "X3"}), "ACUMULADO").toDouble(), -150.0);
}

TEST_F(MontaLinhasMecanica, TwoSectionsReturningOneCodeUpdateTheFirstRow)
{
    insereLancamentos(db, {
        {"A", "X1", QDate(2020, 1, 1), 1, "100.00", "0.00"},
        {"C", "X1", QDate(2020, 1, 1), 1, "0.00", "70.00"},
    });
    MontaLinhas(t, consulta, formato, {1, 4, "primeira"}, passos(), 1);
    MontaLinhas(t, consulta, formato, {1, 11, "segunda"}, passos(), 1);
    ASSERT_EQ(t.rowCount(), 2);
    // Both initial passes append; both collected passes replace the amount of the first row.
    EXPECT_EQ(t.value(0, "SEQ").toInt(), 4);
    EXPECT_EQ(t.value(0, "ACUMULADO").toDouble(), 70.0);
    EXPECT_EQ(t.value(1, "SEQ").toInt(), 11);
    EXPECT_EQ(t.value(1, "ACUMULADO").toDouble(), 0.0);
}

TEST_F(MontaLinhasMecanica, NullCodeIsMatchedAsEmptyText)
{
    insereLancamentos(db, {
        {"A", "", QDate(2020, 1, 1), 1, "5.00", "0.00"},
        {"C", "", QDate(2020, 1, 1), 1, "0.00", "7.00"},
    });
    MontaLinhas(t, consulta, formato, {1, 4, "sec"}, passos(), 1);
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, "ACUMULADO").toDouble(), 7.0);
}

TEST_F(MontaLinhasMecanica, DatabaseErrorPropagatesAndKeepsRowsMadeSoFar)
{
    insereLancamentos(db, {{"A", "X1", QDate(2020, 1, 1), 1, "1.00", "0.00"}});
    auto p = passos();
    p[1].sql = "SELECT NADA FROM TABELA_QUE_NAO_EXISTE";
    EXPECT_THROW(MontaLinhas(t, consulta, formato, {1, 4, "sec"}, p, 1), fb::Error);
    EXPECT_EQ(t.rowCount(), 1);
}

} // namespace
