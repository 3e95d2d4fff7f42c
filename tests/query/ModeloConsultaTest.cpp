/*
 * Tests ModeloConsulta as the Qt model over a MemTable. recarrega receives a function that fills
 * the table and announces the change to views as a reset; data and headerData then supply
 * formatted text, alignment and titles. The tests keep the table outside the model, so they can
 * check both after a load that fails.
 */
#include "CdsConsulta.h"
#include "ModeloConsulta.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Values go in by position and must follow the column order of the table.
void poeLinha(mem::MemTable &t, const QVariantList &valores)
{
    const int r = t.append();
    for (int c = 0; c < valores.size(); ++c)
        t.setValue(r, c, valores[c]);
}

// The rows differ where formatting does: midnight against a time of day, a positive against a
// negative amount, and null cells in the second.
void duasLinhas(mem::MemTable &t)
{
    poeLinha(t, {"621200000", "2020-01-10T00:00:00", "10", "301", "01", "310", "001", "3.3.90.30.00",
                 "Material de Consumo", 1234.56});
    poeLinha(t, {"621210000", "2020-02-15T13:45:10", "10", "301", QVariant(), "000", "000", "3.3.90.30.00",
                 QVariant(), -0.5});
}

QString texto(const ModeloConsulta &m, int r, int c)
{
    // A null cell would read as empty text here, so nulls are checked with isValid instead.
    return m.data(m.index(r, c)).toString();
}

} // namespace

TEST(ModeloConsulta, ShowsTheTableWithDatesAndCurrencyAsTheGridDoes)
{
    mem::MemTable cds;
    ModeloConsulta modelo(cds);
    // Attached before the first load so that it watches the reset too; with Fatal, a breach of the
    // model rules aborts the test.
    QAbstractItemModelTester verificador(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.columnCount(), 10);
    modelo.recarrega(duasLinhas);
    ASSERT_EQ(modelo.rowCount(), 2);

    const QStringList titulos = {"BALCO", "DATAE", "FUNCAO", "SUBFUNCAO", "FONGRUPO", "VINGRUPO",
                                 "VINCODIGO", "CATEC", "NOME", "EMPENHADO"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(modelo.headerData(c, Qt::Horizontal).toString(), titulos[c]);

    EXPECT_EQ(texto(modelo, 0, CdsConsulta::BALCO), "621200000");
    // A time of midnight is left out, while the next row shows its 13:45:10.
    EXPECT_EQ(texto(modelo, 0, CdsConsulta::DATAE), "10/01/2020");
    EXPECT_EQ(texto(modelo, 1, CdsConsulta::DATAE), "15/02/2020 13:45:10");
    EXPECT_EQ(texto(modelo, 0, CdsConsulta::EMPENHADO), "R$ 1.234,56");
    EXPECT_EQ(texto(modelo, 1, CdsConsulta::EMPENHADO), "-R$ 0,50");
    EXPECT_FALSE(modelo.data(modelo.index(1, CdsConsulta::NOME)).isValid()); // null shows nothing
    // The role may combine horizontal and vertical flags, so the right-hand bit is masked out
    // before comparing.
    EXPECT_EQ(modelo.data(modelo.index(0, CdsConsulta::EMPENHADO), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(modelo.data(modelo.index(0, CdsConsulta::BALCO), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, 0);
}

TEST(ModeloConsulta, AFailedLoadLeavesNoRowsAndTellsTheView)
{
    mem::MemTable cds;
    ModeloConsulta modelo(cds);
    modelo.recarrega(duasLinhas);
    // Created after the successful load, so it counts the resets of the failing one alone.
    QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
    EXPECT_THROW(modelo.recarrega([](mem::MemTable &t) {
        // Adds rows before throwing, so an empty table afterwards proves that the partial load was
        // discarded.
        duasLinhas(t);
        throw std::runtime_error("falhou no meio");
    }),
                 std::runtime_error);
    // The reset must be completed even when the exception passes through, or views would keep
    // showing the old rows.
    EXPECT_EQ(reinicios.size(), 1);
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(cds.rowCount(), 0);
}
