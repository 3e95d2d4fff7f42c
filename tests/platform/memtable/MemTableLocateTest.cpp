#include "MemTable.h"
#include "QtPrinters.h"

#include "DinheiroTeste.h"

#include <gtest/gtest.h>

#include <random>

using mem::ColumnType;
using mem::MemTable;

namespace
{

MemTable makeTable()
{
    MemTable t;
    t.define({{"QUADRO", ColumnType::Integer},
              {"SEQ", ColumnType::Integer},
              {"RECEITA", ColumnType::Text, 8},
              {"VALOR", ColumnType::Money}});
    return t;
}

int addRow(MemTable &t, const QVariant &quadro, const QVariant &seq, const QVariant &receita)
{
    const int row = t.append();
    t.setValue(row, "QUADRO", quadro);
    t.setValue(row, "SEQ", seq);
    t.setValue(row, "RECEITA", receita);
    return row;
}

class MemTableLocate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t = makeTable();
        addRow(t, 1, 1, "1112");     // 0
        addRow(t, 1, 2, "1113");     // 1
        addRow(t, 2, 1, "1112");     // 2
        addRow(t, 1, 3, QVariant()); // 3
        addRow(t, 1, 4, "abc");      // 4
        addRow(t, 1, 5, "1113");     // 5: same key as row 1
        addRow(t, 1, 6, "01");       // 6
    }

    MemTable t;
};

TEST_F(MemTableLocate, FindsTheFirstRowWithEqualKeyValues)
{
    struct Case {
        const char *keys;
        QVariantList values;
        int expected;
    };
    const Case cases[] = {
        {"QUADRO;RECEITA", {1, "1112"}, 0},
        {"QUADRO;RECEITA", {2, "1112"}, 2},
        {"QUADRO;RECEITA", {1, "1113"}, 1}, // two rows: the first one
        {"QUADRO;RECEITA", {3, "1112"}, -1},
        {"QUADRO;RECEITA", {"0001", "1112"}, 0}, // integer key compared as a number
        {"QUADRO;RECEITA", {1, 1112}, 0},        // text key compared as text
        {"QUADRO;RECEITA", {1, 1}, -1},          // "1" is not "01"
        {"QUADRO;RECEITA", {1, "01"}, 6},
        {"QUADRO;RECEITA", {1, ""}, 3}, // null stored, empty searched
        {"QUADRO;RECEITA", {1, QVariant()}, 3},
        {"QUADRO;RECEITA", {1, "ABC"}, -1}, // case-sensitive
        {"QUADRO;RECEITA", {1, "abc"}, 4},
        {"QUADRO;RECEITA", {1, "1112 "}, -1},
        {"quadro; receita", {1, "1112"}, 0},
        {"RECEITA;QUADRO", {"1112", 2}, 2},
        {"RECEITA", {"1113"}, 1},
        {"SEQ", {5}, 5},
        {"QUADRO;SEQ;RECEITA", {1, 5, "1113"}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " " +
                     QVariant(c.values).toStringList().join('|').toStdString());
        EXPECT_EQ(t.locate(c.keys, c.values), c.expected);
    }
}

// Values of their columns' kinds, read in place, find what the variant lists find.
TEST_F(MemTableLocate, TypedKeysFindTheSameRows)
{
    using mem::KeyValue;
    struct Case {
        const char *keys;
        std::vector<KeyValue> values;
        int expected;
    };
    const QString receita = "1113";
    const Case cases[] = {
        {"QUADRO;RECEITA", {qint64(1), QStringView(u"1112")}, 0},
        {"QUADRO;RECEITA", {qint64(1), receita}, 1}, // two rows: the first one
        {"QUADRO;RECEITA", {qint64(2), QStringView(u"1112")}, 2},
        {"QUADRO;RECEITA", {qint64(3), QStringView(u"1112")}, -1},
        {"QUADRO;RECEITA", {qint64(1), KeyValue()}, 3},          // null stored, null searched
        {"QUADRO;RECEITA", {qint64(1), QStringView(u"")}, 3},    // null stored, empty searched
        {"QUADRO;RECEITA", {qint64(1), QStringView(u"ab")}, -1}, // a prefix is not the text
        {"QUADRO;RECEITA", {qint64(1), QStringView(u"abc")}, 4},
        {"RECEITA;QUADRO", {QStringView(u"1112"), qint64(2)}, 2},
        {"QUADRO;SEQ;RECEITA", {qint64(1), qint64(5), receita}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " " + std::to_string(c.expected));
        EXPECT_EQ(t.locate(c.keys, std::span<const KeyValue>(c.values)), c.expected);
    }

    const std::vector<KeyValue> wrongKind = {QStringView(u"1"), QStringView(u"1112")};
    const std::vector<KeyValue> tooFew = {qint64(1)};
    const std::vector<KeyValue> realForInteger = {1_r, QStringView(u"1112")};
    EXPECT_THROW(t.locate("QUADRO;RECEITA", std::span<const KeyValue>(wrongKind)), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;RECEITA", std::span<const KeyValue>(tooFew)), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;RECEITA", std::span<const KeyValue>(realForInteger)), mem::Error);
}

TEST_F(MemTableLocate, BadKeyListsAndValuesAreFaults)
{
    EXPECT_THROW(t.locate("QUADRO;RECEITA", {1}), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;RECEITA", {1, "1112", 3}), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;CODRE", {1, "1112"}), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;;RECEITA", {1, "1112"}), mem::Error);
    EXPECT_THROW(t.locate("", QVariantList{}), mem::Error);
    EXPECT_THROW(t.locate("QUADRO;RECEITA", {"um", "1112"}), mem::Error);
}

TEST_F(MemTableLocate, FollowsEditsOfKeyColumns)
{
    ASSERT_EQ(t.locate("QUADRO;RECEITA", {1, "1112"}), 0); // the hash exists from here on
    t.setValue(0, "RECEITA", "9999");
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "1112"}), -1);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "9999"}), 0);

    t.setValue(2, "QUADRO", 1); // row 2 now carries the key row 0 gave up
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "1112"}), 2);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {2, "1112"}), -1);

    t.setValue(1, "RECEITA", QVariant()); // joins row 3 under the empty key, ahead of it
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, ""}), 1);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "1113"}), 5);

    t.setValue(1, "VALOR", 10.0); // a column outside the key changes nothing
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, ""}), 1);

    t.setText(4, t.columnIndex("RECEITA"), "xyz"); // the typed writers leave the hash as current
    t.setInteger(6, t.columnIndex("QUADRO"), 4);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "abc"}), -1);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "xyz"}), 4);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {4, "01"}), 6);

    const int added = addRow(t, 3, 1, "1112");
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {3, "1112"}), added);
}

TEST_F(MemTableLocate, TakesTheFirstMatchInIndexOrder)
{
    // Rows 1 and 5 share the key; an index on RECEITA;VALOR puts row 5 before row 1.
    t.setValue(1, "VALOR", 2.0);
    t.setValue(5, "VALOR", 1.0);
    EXPECT_EQ(t.value(t.locate("QUADRO;RECEITA", {1, "1113"}), "SEQ"), 2);
    t.setIndex("RECEITA;VALOR");
    EXPECT_EQ(t.value(t.locate("QUADRO;RECEITA", {1, "1113"}), "SEQ"), 5);
    // The row with null RECEITA comes first in this order.
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, QVariant()}), 0);
    t.setIndex("");
    EXPECT_EQ(t.value(t.locate("QUADRO;RECEITA", {1, "1113"}), "SEQ"), 2);
}

TEST_F(MemTableLocate, ClearEmptiesTheHash)
{
    ASSERT_EQ(t.locate("QUADRO;RECEITA", {1, "abc"}), 4);
    t.clear();
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "abc"}), -1);
    addRow(t, 1, 1, "x");
    addRow(t, 1, 2, "abc");
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "abc"}), 1);
}

// Random appends, key edits and index changes, each followed by lookups checked against a plain
// scan of the rows in their current order: the hash must never go stale.
TEST(MemTableLocateRandom, AgreesWithAScanAfterEveryChange)
{
    std::mt19937 random(20200331);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const QVariant receitas[] = {"1112", "1113", "11130311", "", QVariant(), "abc"};
    const char *indexes[] = {"", "RECEITA;QUADRO", "SEQ", "QUADRO;SEQ;RECEITA"};
    auto someQuadro = [&] { return pick(5) == 0 ? QVariant() : QVariant(1 + pick(3)); };
    auto someReceita = [&] { return receitas[pick(6)]; };

    MemTable t = makeTable();
    for (int step = 0; step < 600; ++step) {
        const int action = pick(10);
        if (action < 5 || t.rowCount() == 0)
            addRow(t, someQuadro(), pick(20), someReceita());
        else if (action < 7)
            t.setValue(pick(t.rowCount()), "QUADRO", someQuadro());
        else if (action < 9)
            t.setValue(pick(t.rowCount()), "RECEITA", someReceita());
        else
            t.setIndex(indexes[pick(4)]);

        for (int probe = 0; probe < 3; ++probe) {
            const QVariant quadro = someQuadro();
            const QVariant receita = someReceita();
            const int found = t.locate("QUADRO;RECEITA", {quadro, receita});
            const QString receitaTexto = receita.toString();
            const std::vector<mem::KeyValue> typed = {
                quadro.isNull() ? mem::KeyValue() : mem::KeyValue(quadro.toLongLong()),
                receita.isNull() ? mem::KeyValue() : mem::KeyValue(receitaTexto)};
            ASSERT_EQ(t.locate("QUADRO;RECEITA", std::span<const mem::KeyValue>(typed)), found) << "step " << step;
            int expected = -1;
            for (int row = 0; row < t.rowCount() && expected < 0; ++row) {
                const QVariant q = t.value(row, "QUADRO");
                if (q.isNull() == quadro.isNull() && q.toLongLong() == quadro.toLongLong() &&
                    t.value(row, "RECEITA").toString() == receita.toString())
                    expected = row;
            }
            ASSERT_EQ(found, expected) << "step " << step;
        }
    }
}

// Thousands of distinct keys, each rewritten several times, while lookups run between the
// writes: rows leave and re-enter the hash in every part of it, so the slots of a removed row
// must be closed up without losing the rows probed past it.
TEST(MemTableLocateRandom, ManyDistinctKeysRewrittenStayFound)
{
    std::mt19937 random(20201231);
    MemTable t = makeTable();
    const int rows = 3000;
    std::vector<QString> receitas(rows);
    for (int r = 0; r < rows; ++r) {
        receitas[size_t(r)] = QString::number(10000000 + r);
        addRow(t, 1, r, receitas[size_t(r)]);
    }
    for (int round = 0; round < 4; ++round) {
        for (int k = 0; k < rows / 2; ++k) {
            const int r = int(random() % unsigned(rows));
            receitas[size_t(r)] = QStringLiteral("%1%2").arg(round).arg(r, 7, 10, QLatin1Char('0'));
            t.setValue(r, "RECEITA", receitas[size_t(r)]);
            if (k % 7 == 0)
                ASSERT_EQ(t.locate("QUADRO;RECEITA", {1, receitas[size_t(r)]}), r) << "round " << round;
        }
        for (int r = 0; r < rows; ++r)
            ASSERT_EQ(t.locate("QUADRO;RECEITA", {1, receitas[size_t(r)]}), r) << "round " << round << " row " << r;
        EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, QStringLiteral("x")}), -1);
    }
}

} // namespace

namespace
{

// A copy must search its own rows, not the index of the table it was copied from.
TEST(MemTableLocateCopy, CopiedTableSearchesItsOwnRows)
{
    mem::MemTable original;
    original.define({{"QUADRO", mem::ColumnType::Integer}, {"RECEITA", mem::ColumnType::Text, 13}});
    const QString chave = "QUADRO;RECEITA";
    for (const char *codigo : {"A", "B"}) {
        const int r = original.append();
        original.setValue(r, "QUADRO", 1);
        original.setValue(r, "RECEITA", codigo);
    }
    ASSERT_EQ(original.locate(chave, {1, "B"}), 1);
    mem::MemTable copia = original;
    copia.setValue(1, "RECEITA", "C");
    EXPECT_EQ(copia.locate(chave, {1, "B"}), -1);
    EXPECT_EQ(copia.locate(chave, {1, "C"}), 1);
    EXPECT_EQ(original.locate(chave, {1, "B"}), 1);
    EXPECT_EQ(original.locate(chave, {1, "C"}), -1);
}

} // namespace

// Keys sought in the order of their rows, as the passes of a Quadro seek them, and again after
// a row takes the key of an earlier one: every lookup still gives the first row in the current
// order with that key, whatever the index.
TEST(MemTableLocateInOrder, RowsSoughtOneAfterAnotherAreTheFirstWithTheirKey)
{
    for (const char *index : {"", "RECEITA", "SEQ;RECEITA"}) {
        SCOPED_TRACE(index);
        MemTable t = makeTable();
        t.setIndex(index);
        const int rows = 60;
        for (int r = 0; r < rows; ++r)
            addRow(t, 1, rows - r, QString::number(1000 + r * 7 % rows));
        auto scan = [&t](const QString &receita) {
            for (int row = 0; row < t.rowCount(); ++row)
                if (t.value(row, "RECEITA").toString() == receita)
                    return row;
            return -1;
        };
        auto seekAllInRowOrder = [&] {
            for (int r = 0; r < rows; ++r) {
                const QString receita = QString::number(1000 + r * 7 % rows);
                const std::vector<mem::KeyValue> key = {qint64(1), receita};
                ASSERT_EQ(t.locate("QUADRO;RECEITA", std::span<const mem::KeyValue>(key)), scan(receita))
                    << "key of row " << r;
            }
        };
        seekAllInRowOrder();
        // The row appended after row 20 now has row 21's key as well as its own position.
        const int row22 = t.locate("QUADRO;RECEITA", {1, QString::number(1000 + 22 * 7 % rows)});
        t.setValue(row22, "RECEITA", QString::number(1000 + 21 * 7 % rows));
        seekAllInRowOrder();
    }
}
