/*
 * Checks what the grid model returns for the query's columns: captions, display texts, alignment
 * and total. The table is filled by hand and handed to mostra(), and the answers are read through
 * the usual Qt model calls, as a view would. At the end limpa() must drop the rows but keep the
 * columns.
 */
#include "CdsConsulta.h"
#include "ModeloGrade.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

// The second row carries the edge cases: a time of day, two nulls and a negative amount under one
// real.
mem::MemTable duasLinhas()
{
    mem::MemTable t;
    CdsConsulta::DefineColunas(t);
    const QVariantList linhas[] = {
        {"621200000", "2020-01-10T00:00:00", "10", "301", "01", "310", "001", "3.3.90.30.00", "Material de Consumo",
         1234.56},
        {"621210000", "2020-02-15T13:45:10", "10", "301", QVariant(), "000", "000", "3.3.90.30.00", QVariant(), -0.5},
    };
    for (const QVariantList &l : linhas) {
        const int r = t.append();
        for (int c = 0; c < l.size(); ++c)
            t.setValue(r, c, l[c]);
    }
    return t;
}

QString texto(const ModeloGrade &m, int r, int c)
{
    return m.data(m.index(r, c)).toString();
}

} // namespace

// The query's grid is the one grid model with the query's columns.
TEST(GradeConsulta, ShowsTheTableWithDatesAndCurrencyAsTheGridDoes)
{
    ModeloGrade modelo;
    // Created before mostra() so that it follows the model's signals through the filling and the
    // clearing; a breach of the Qt model rules aborts the run.
    QAbstractItemModelTester verificador(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    modelo.mostra(duasLinhas(), ColunasConsulta());
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), 10);

    const QStringList titulos = {"BALCO", "DATAE", "FUNCAO", "SUBFUNCAO", "FONGRUPO", "VINGRUPO",
                                 "VINCODIGO", "CATEC", "NOME", "EMPENHADO"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(modelo.headerData(c, Qt::Horizontal).toString(), titulos[c]);

    EXPECT_EQ(texto(modelo, 0, CdsConsulta::BALCO), "621200000");
    EXPECT_EQ(texto(modelo, 0, CdsConsulta::DATAE), "10/01/2020");
    EXPECT_EQ(texto(modelo, 1, CdsConsulta::DATAE), "15/02/2020 13:45:10");
    EXPECT_EQ(texto(modelo, 0, CdsConsulta::EMPENHADO), "R$ 1.234,56");
    EXPECT_EQ(texto(modelo, 1, CdsConsulta::EMPENHADO), "-R$ 0,50");
    EXPECT_TRUE(texto(modelo, 1, CdsConsulta::NOME).isEmpty()); // null shows nothing
    // The role returns combined flags, so the horizontal part is masked out before comparing.
    EXPECT_EQ(modelo.data(modelo.index(0, CdsConsulta::EMPENHADO), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(modelo.data(modelo.index(0, CdsConsulta::BALCO), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, 0);
    // Totals are exact centavos: 1234.56 - 0.50 = 1234.06, that is 123406.
    EXPECT_EQ(modelo.total(CdsConsulta::EMPENHADO), Dinheiro::deCentavos(123406));

    modelo.limpa();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.columnCount(), 10);
}
