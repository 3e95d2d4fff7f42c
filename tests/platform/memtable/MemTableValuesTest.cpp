/*
 * Checks what a MemTable stores and refuses: column definitions, the conversion of written values
 * to the column type, the cutting of texts, bounds, clear and sums. Most tests start from the
 * four-column table of makeTable, write one value and read it back, comparing null state, type and
 * content. Faults are expected as mem::Error, and a refused write must leave the cell as it was.
 * The sum tests add up an amount column, with and without a filter on the rows.
 */
#include "MemTable.h"
#include "QtPrinters.h"

#include "DinheiroTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using mem::ColumnType;
using mem::MemTable;

namespace
{

// Tests below also use the column numbers 0 to 3 directly, so the order here matters. CATEC is
// limited to 13 characters, while TITULO has no limit.
MemTable makeTable()
{
    MemTable t;
    t.define({{"SEQ", ColumnType::Integer},
              {"CATEC", ColumnType::Text, 13},
              {"TITULO", ColumnType::Text},
              {"VALOR", ColumnType::Money}});
    return t;
}

TEST(MemTableDefinition, ColumnsAreDefinedOnceAndFoundWhateverTheCase)
{
    MemTable t;
    EXPECT_FALSE(t.hasDefinitions());
    // A row needs columns, so append() is refused until define() has run.
    EXPECT_THROW(t.append(), mem::Error);

    t = makeTable();
    EXPECT_TRUE(t.hasDefinitions());
    ASSERT_EQ(t.columns().size(), 4u);
    EXPECT_EQ(t.columns()[1].size, 13);
    EXPECT_EQ(t.columnIndex("catec"), 1);
    EXPECT_EQ(t.columnIndex("Valor"), 3);
    // Even a name that does not clash is refused: a table that has its columns takes no second
    // definition.
    EXPECT_THROW(t.define({{"X", ColumnType::Integer}}), mem::Error);
}

TEST(MemTableDefinition, RejectsRepeatedNamesAndReportsUnknownOnes)
{
    MemTable t;
    // Names differing only in case count as repeated, in line with columnIndex, which ignores
    // case. The refused call must leave the table without columns, not with the first one.
    EXPECT_THROW(t.define({{"SEQ", ColumnType::Integer}, {"seq", ColumnType::Text}}), mem::Error);
    EXPECT_FALSE(t.hasDefinitions());

    t = makeTable();
    // EXPECT_THROW would not give access to the message, which must name the missing column. FAIL
    // ends the test if nothing is thrown.
    try {
        t.columnIndex("RECEITA");
        FAIL() << "unknown column accepted";
    } catch (const mem::Error &e) {
        EXPECT_TRUE(e.message().contains("RECEITA")) << e.what();
    }
}

TEST(MemTableValues, NewRowIsNullAndWritesAreConvertedToTheColumnType)
{
    // The input is written to a fresh row and the stored cell is compared with the expected
    // variant, whose type matters too: an integer column gives back qint64 even for "0002" or 3.0.
    struct Case {
        const char *column;
        QVariant input;
        QVariant expected;
    };
    const Case cases[] = {
        {"SEQ", QVariant(qint64(7)), QVariant(qint64(7))},
        {"SEQ", QVariant(QStringLiteral("0002")), QVariant(qint64(2))},
        {"SEQ", QVariant(3.0), QVariant(qint64(3))},
        {"SEQ", QVariant(), QVariant()},
        {"VALOR", QVariant(7), QVariant::fromValue(7_r)},
        {"VALOR", QVariant(QStringLiteral("1234.56")), QVariant::fromValue(1234.56_r)},
        {"VALOR", QVariant(-0.13), QVariant::fromValue(-0.13_r)},
        {"VALOR", QVariant::fromValue(12.35_r), QVariant::fromValue(12.35_r)},
        {"VALOR", QVariant(), QVariant()},
        {"TITULO", QVariant(31), QVariant(QStringLiteral("31"))},
        {"TITULO", QVariant(QStringLiteral("Transferências da União")),
         QVariant(QStringLiteral("Transferências da União"))},
        {"TITULO", QVariant(QString()), QVariant(QString(""))}, // empty text is not null
        {"TITULO", QVariant(), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.input.toString().toStdString());
        MemTable t = makeTable();
        const int row = t.append();
        EXPECT_TRUE(t.value(row, c.column).isNull());
        t.setValue(row, c.column, c.input);
        const QVariant stored = t.value(row, c.column);
        EXPECT_EQ(stored.isNull(), c.expected.isNull());
        // The type needs its own check, because variants of different number types can compare
        // equal, such as int 7 and qint64 7.
        EXPECT_EQ(stored.typeId(), c.expected.typeId());
        EXPECT_EQ(stored, c.expected);
    }
}

// The typed writers store what setValue stores for the same value, converting a value of another
// type the same way and refusing what it refuses.
TEST(MemTableValues, TypedWritesStoreWhatVariantWritesStore)
{
    // Pairs a typed write with the variant that should have the same effect. In several cases the
    // value is deliberately not of the column's type, such as text into SEQ.
    struct Case {
        const char *column;
        std::function<void(MemTable &, int row, int column)> write;
        QVariant asVariant;
    };
    const Case cases[] = {
        {"SEQ", [](MemTable &t, int r, int c) { t.setInteger(r, c, 7); }, QVariant(qint64(7))},
        {"SEQ", [](MemTable &t, int r, int c) { t.setText(r, c, "0002"); }, QVariant("0002")},
        {"VALOR", [](MemTable &t, int r, int c) { t.setMoney(r, c, -0.13_r); }, QVariant(-0.13)},
        {"VALOR", [](MemTable &t, int r, int c) { t.setInteger(r, c, 7); }, QVariant(qint64(7))},
        {"VALOR", [](MemTable &t, int r, int c) { t.setText(r, c, "1234.56"); }, QVariant("1234.56")},
        {"TITULO", [](MemTable &t, int r, int c) { t.setText(r, c, "Transferências"); }, QVariant("Transferências")},
        {"TITULO", [](MemTable &t, int r, int c) { t.setText(r, c, QString()); }, QVariant(QString())},
        {"TITULO", [](MemTable &t, int r, int c) { t.setInteger(r, c, 31); }, QVariant(qint64(31))},
        {"CATEC", [](MemTable &t, int r, int c) { t.setText(r, c, "3.1.90.91.150X"); }, QVariant("3.1.90.91.150X")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.asVariant.toString().toStdString());
        // Two tables built alike take the same value by the two routes, so setValue serves as the
        // reference and no expected value is written out.
        MemTable typed = makeTable(), variant = makeTable();
        c.write(typed, typed.append(), typed.columnIndex(c.column));
        const int row = variant.append();
        variant.setValue(row, c.column, c.asVariant);
        const QVariant stored = typed.value(0, c.column);
        // Holds for the null QString as well: written as text it gives a cell that is not null,
        // unlike an empty QVariant().
        EXPECT_FALSE(stored.isNull());
        EXPECT_EQ(stored.typeId(), variant.value(0, c.column).typeId());
        EXPECT_EQ(stored, variant.value(0, c.column));
    }

    MemTable t = makeTable();
    const int row = t.append();
    EXPECT_THROW(t.setText(row, 0, "dez"), mem::Error);
    EXPECT_THROW(t.setMoney(row, 0, 3.5_r), mem::Error);
    EXPECT_THROW(t.setValue(row, 3, 0.125), mem::Error); // more than cents: not an amount
    EXPECT_THROW(t.setValue(row, 3, 0.1 + 0.2), mem::Error); // a binary residue is refused, not rounded
    EXPECT_THROW(t.setText(row, 3, "1,5"), mem::Error);
    // Column 4 is one past the last, so this is refused for its position and not for its value.
    EXPECT_THROW(t.setInteger(row, 4, 1), mem::Error);
    // All the writes above went to this one row, so any that had stored something before throwing
    // would show up here.
    for (int column = 0; column < 4; ++column)
        EXPECT_TRUE(t.value(row, column).isNull()) << column;
}

// Rows given the text of the row before share it; rewriting one row's text, shared or not, leaves
// every other row with its own, and a null text and an empty one stay as they were written.
TEST(MemTableValues, RowsThatRepeatATextKeepTheirOwnWhenRewritten)
{
    MemTable t = makeTable();
    const int titulo = t.columnIndex("TITULO");
    // For example, {1, "c"} rewrites row 1 while row 0 keeps "a", and {-1, "d"} then appends row 3
    // with the text that row 2 was just given.
    struct Step {
        int row; // -1: a new row
        QString text;
    };
    const Step steps[] = {
        {-1, "a"}, {-1, "a"}, {-1, "b"}, {1, "c"},  // shared "a" rewritten in one row
        {2, "d"},  {-1, "d"}, {3, "e"},  {3, "f"},  // "d" shared by rows 2 and 3, then 3 alone
        {-1, "f"}, {-1, ""},  {-1, QString()}, {5, "g"}, {0, "g"}, {6, "g"},
    };
    std::vector<QString> expected;
    // Even rows are written with setText and odd ones with setValue, so neighbours that share a
    // text are often written by different routes.
    for (const Step &step : steps) {
        const int row = step.row < 0 ? t.append() : step.row;
        if (step.row < 0)
            expected.push_back({});
        (row % 2 == 0) ? t.setText(row, titulo, step.text) : t.setValue(row, titulo, step.text);
        expected[size_t(row)] = step.text;
        // Looks at all the rows after each write, because a shared text changed in place would
        // show up in a row that was not written.
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString stored = t.value(r, titulo).toString();
            ASSERT_EQ(stored, expected[size_t(r)]) << "row " << r << " after writing row " << row;
            // A null QString equals an empty one, so the comparison above cannot tell them apart.
            ASSERT_EQ(stored.isNull(), expected[size_t(r)].isNull()) << "row " << r;
        }
    }
    // After clear() there is no row before the first, so its text must not depend on one left from
    // the earlier filling.
    t.clear();
    t.setText(t.append(), titulo, "h");
    EXPECT_EQ(t.value(0, titulo).toString(), "h");
}

TEST(MemTableValues, ValuesThatDoNotFitTheColumnAreRefused)
{
    struct Case {
        const char *column;
        QVariant input;
    };
    // 3.5 would lose its fraction, infinity has no integer value, and a decimal comma is not
    // accepted as a point.
    const Case cases[] = {
        {"SEQ", QVariant(3.5)},
        {"SEQ", QVariant(QStringLiteral("dez"))},
        {"SEQ", QVariant(std::numeric_limits<double>::infinity())},
        {"VALOR", QVariant(QStringLiteral("1,5"))},
        {"VALOR", QVariant(QStringLiteral("abc"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.input.toString().toStdString());
        MemTable t = makeTable();
        const int row = t.append();
        EXPECT_THROW(t.setValue(row, c.column, c.input), mem::Error);
        EXPECT_TRUE(t.value(row, c.column).isNull());
    }
}

TEST(MemTableValues, TextIsCutToTheColumnSize)
{
    struct Case {
        int size;
        QString input;
        QString expected;
    };
    // The size counts characters, not bytes: "Ação" fits a size of 4 although it takes 6 bytes in
    // UTF-8. A text that is too long is cut silently, not refused.
    const Case cases[] = {
        {3, "ABCDE", "ABC"},
        {3, "ABC", "ABC"},
        {3, "AB", "AB"},
        {3, "", ""},
        {13, "3.1.90.91.150X", "3.1.90.91.150"},
        {4, "Ação!", "Ação"},
        {0, QString(300, u'x'), QString(300, u'x')}, // no size: no limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        // The size belongs to the definition, which can be given only once, so each case needs a
        // new table.
        MemTable t;
        t.define({{"T", ColumnType::Text, c.size}});
        const int row = t.append();
        t.setValue(row, 0, c.input);
        EXPECT_EQ(t.value(row, 0).toString(), c.expected);
    }
}

TEST(MemTableValues, RowsAndColumnsOutsideTheTableAreFaults)
{
    MemTable t = makeTable();
    // One row and four columns: row 0 and columns 0 to 3 are valid, and the calls below step just
    // outside, or use a name that does not exist.
    t.append();
    EXPECT_THROW(t.value(1, 0), mem::Error);
    EXPECT_THROW(t.value(-1, 0), mem::Error);
    EXPECT_THROW(t.value(0, 4), mem::Error);
    EXPECT_THROW(t.setValue(1, "SEQ", 1), mem::Error);
    EXPECT_THROW(t.setValue(0, "NADA", 1), mem::Error);
}

TEST(MemTableValues, ClearDropsRowsButKeepsColumns)
{
    MemTable t = makeTable();
    t.setValue(t.append(), "SEQ", 1);
    t.clear();
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_TRUE(t.hasDefinitions());
    // The new row takes number 0 again and must not show the 1 that row held before clear().
    EXPECT_TRUE(t.value(t.append(), "SEQ").isNull());
}

// The rows with SEQ 10 hold 1.5, null and 0.75, which make 2.25. With 2.25 for SEQ 20 and 100 for
// the null SEQ, the whole column makes 104.5.
class MemTableSum : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t = makeTable();
        add(10, 1.5);
        add(10, QVariant());
        add(20, 2.25);
        add(QVariant(), 100.0);
        add(10, 0.75);
    }

    void add(const QVariant &seq, const QVariant &valor)
    {
        const int row = t.append();
        t.setValue(row, "SEQ", seq);
        t.setValue(row, "VALOR", valor);
    }

    MemTable t;
};

TEST_F(MemTableSum, NullsCountAsZeroAndTheFilterPicksTheRows)
{
    EXPECT_EQ(t.sum("VALOR"), 104.5_r);
    EXPECT_EQ(t.sum("VALOR", "SEQ = 10"), 2.25_r);
    // The filter value is read as a number, so 0020 finds SEQ 20, and the column name may be in
    // any case.
    EXPECT_EQ(t.sum("valor", "SEQ = 0020"), 2.25_r);
    // A filter that matches no row gives zero, not a fault.
    EXPECT_EQ(t.sum("VALOR", "SEQ = 99"), 0_r);
    EXPECT_EQ(t.sum("VALOR", "VALOR = 2.25"), 2.25_r);
    EXPECT_EQ(t.sum("VALOR", "VALOR = 2.250"), 2.25_r);
    EXPECT_EQ(t.sum("VALOR", "VALOR = 2.251"), 0_r); // no amount of cents equals it
    EXPECT_EQ(t.sum("VALOR", "SEQ = 10.0"), 2.25_r);
    EXPECT_THROW(t.sum("SEQ"), mem::Error); // an integer column is no amount
}

TEST_F(MemTableSum, TextColumnsUnknownColumnsAndBadFiltersAreFaults)
{
    EXPECT_THROW(t.sum("TITULO"), mem::Error);
    EXPECT_THROW(t.sum("PAGO"), mem::Error);
    EXPECT_THROW(t.sum("VALOR", "SEQ = "), mem::Error);
}

// An exact sum does not depend on the order in which the rows are added: in doubles 1e14 + 0.01
// would lose the cent, which -1e14 + 1e14 + 0.01 keeps.
TEST(MemTableSumOrder, ExactWhateverTheOrder)
{
    MemTable t;
    t.define({{"K", ColumnType::Integer}, {"VALOR", ColumnType::Money}});
    const Dinheiro values[] = {100000000000000_r, -100000000000000_r, 0.01_r};
    // Keys count down from 3, so the index on K reverses the rows: 0.01, then -1e14, then 1e14.
    // Both orders must give exactly one cent.
    int key = 3;
    for (const Dinheiro v : values) {
        const int row = t.append();
        t.setValue(row, "K", key--);
        t.setValue(row, "VALOR", QVariant::fromValue(v));
    }
    EXPECT_EQ(t.sum("VALOR"), 0.01_r);
    t.setIndex("K");
    EXPECT_EQ(t.sum("VALOR"), 0.01_r);
}

} // namespace
