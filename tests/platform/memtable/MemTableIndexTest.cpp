/*
 * Checks the row order that setIndex gives a MemTable, and that appends, edits and clear keep to
 * it. Small tests fill a fixture table and compare the labels, read from the first row to the
 * last, with a list written by hand; two seeded random tests compare larger tables with the
 * definition of the order. Row numbers are positions in the current order, so a number names
 * another row once an index column has been edited. An edited row keeps its number while it is
 * being written and moves when the table is next read or searched as a whole.
 */
#include "MemTable.h"
#include "QtPrinters.h"

#include "DinheiroTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

using mem::ColumnType;
using mem::MemTable;

namespace
{

// The keys are variants so that a line can hold a null, QVariant(), as distinct from the empty
// text "". The label only identifies the row in the expected lists.
struct Line {
    QVariant quadro;
    QVariant seq;
    QVariant receita;
    QString label;
};

// The table starts with no index, so a test chooses whether rows are added before setIndex, and
// sorted together, or after it, and placed one by one.
class MemTableIndex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.define({{"QUADRO", ColumnType::Integer},
                  {"SEQ", ColumnType::Integer},
                  {"RECEITA", ColumnType::Text, 8},
                  {"VALOR", ColumnType::Money},
                  {"LABEL", ColumnType::Text}});
    }

    // Fills the row cell by cell through the number append() gave. With an index set, this works
    // only because the row keeps that number until the last write. VALOR is left null.
    void add(const Line &line)
    {
        const int row = t.append();
        t.setValue(row, "QUADRO", line.quadro);
        t.setValue(row, "SEQ", line.seq);
        t.setValue(row, "RECEITA", line.receita);
        t.setValue(row, "LABEL", line.label);
    }

    // Lists the labels by position, which makes the order visible. Going back to row 0 also lets a
    // row still waiting after an edit take its place.
    QStringList labels() const
    {
        QStringList result;
        for (int row = 0; row < t.rowCount(); ++row)
            result << t.value(row, "LABEL").toString();
        return result;
    }

    MemTable t;
};

// Neighbouring results each isolate one rule: SEQ 9 comes before 10 as a number, RECEITA "10"
// before "9" as text, null before empty, and "A" before "a". The row with null QUADRO comes first
// although its SEQ is 50, because the first column decides.
TEST_F(MemTableIndex, OrdersBySeveralColumnsNullsFirstTextsAsText)
{
    const Line lines[] = {
        {2, 1, "1112", "q2"},          {1, 10, "1112", "s10"},
        {1, 9, "9", "s9-9"},           {1, 9, "10", "s9-10"},
        {1, 9, QVariant(), "s9-null"}, {1, 9, "", "s9-empty"},
        {1, 9, "a", "s9-a"},           {1, 9, "A", "s9-A"},
        {QVariant(), 50, "1", "null"}, {1, QVariant(), "1", "s-null"},
    };
    for (const Line &line : lines)
        add(line);
    t.setIndex("QUADRO;SEQ;RECEITA");
    EXPECT_EQ(t.index(), "QUADRO;SEQ;RECEITA");
    EXPECT_EQ(labels(), QStringList({"null", "s-null", "s9-null", "s9-empty", "s9-10", "s9-9",
                                     "s9-A", "s9-a", "s10", "q2"}));
    // An empty index brings back the insertion order, so sorting must not lose it.
    t.setIndex("");
    EXPECT_EQ(labels(), QStringList({"q2", "s10", "s9-9", "s9-10", "s9-null", "s9-empty", "s9-a",
                                     "s9-A", "null", "s-null"}));
}

TEST_F(MemTableIndex, TiesKeepInsertionOrderWhateverTheIndexBefore)
{
    add({1, 2, "b", "first"});
    add({1, 1, "a", "second"});
    add({1, 2, "a", "third"});
    add({1, 1, "b", "fourth"});
    t.setIndex("RECEITA");
    EXPECT_EQ(labels(), QStringList({"second", "third", "first", "fourth"}));
    // Under RECEITA "third" stood before "first". Both have the key 1;2, so a sort that merely
    // kept ties as it found them would leave them that way round; insertion order puts "first"
    // ahead.
    t.setIndex("QUADRO;SEQ");
    EXPECT_EQ(labels(), QStringList({"second", "fourth", "first", "third"}));
}

TEST_F(MemTableIndex, TiesKeepInsertionOrderInALongerTable)
{
    // SEQ comes out as i % 3, since 7 leaves 1 when divided by 3, giving three groups of 20 ties.
    // An unstable sort may happen to keep ties on a handful of rows, hence the longer table.
    for (int i = 0; i < 60; ++i)
        add({1, (i * 7) % 3, "", QString::number(i)});
    t.setIndex("SEQ");
    // Builds the stable order directly: one pass over all the rows for each SEQ, taking the
    // matches in insertion order.
    QStringList expected;
    for (int seq = 0; seq < 3; ++seq)
        for (int i = 0; i < 60; ++i)
            if ((i * 7) % 3 == seq)
                expected << QString::number(i);
    EXPECT_EQ(labels(), expected);
}

TEST_F(MemTableIndex, OrdersAmountsByValue)
{
    // As text, 10 would come before 2.5, so the expected list holds only if amounts are compared
    // as numbers.
    const Dinheiro values[] = {2.5_r, -1_r, 0_r, 10_r};
    for (const Dinheiro v : values)
        t.setValue(t.append(), "VALOR", QVariant::fromValue(v));
    t.append(); // null VALOR
    t.setIndex("VALOR");
    QList<QVariant> ordered;
    for (int row = 0; row < t.rowCount(); ++row)
        ordered << t.value(row, "VALOR");
    EXPECT_EQ(ordered, QList<QVariant>({QVariant(), QVariant::fromValue(-1_r), QVariant::fromValue(0_r),
                                        QVariant::fromValue(2.5_r), QVariant::fromValue(10_r)}));
}

TEST_F(MemTableIndex, UnknownColumnLeavesTheIndexAsItWas)
{
    add({2, 1, "x", "b"});
    add({1, 1, "x", "a"});
    t.setIndex("QUADRO");
    // The first name is valid, so the refusal must come before any part of the new index replaces
    // the old one.
    EXPECT_THROW(t.setIndex("QUADRO;CODRE"), mem::Error);
    EXPECT_EQ(t.index(), "QUADRO");
    EXPECT_EQ(labels(), QStringList({"a", "b"}));
}

// The generators fill each row right after appending it, column by column, with the index
// already set (the table keeps it from the previous run): every write must reach the row just
// appended, and the row must then take its place in the order.
TEST_F(MemTableIndex, RowsAppendedAfterSetIndexAreFilledAndTakeTheirPlace)
{
    t.setIndex("QUADRO;SEQ;RECEITA");
    const Line lines[] = {
        {2, 1, "1112", "e"}, {1, 3, "1113", "c"}, {1, 1, "1112", "a"},
        {1, 3, "1112", "b"}, {1, 20, "0", "d"},   {1, 3, "1113", "c2"},
    };
    for (const Line &line : lines) {
        const int row = t.append();
        // The new row is all null and would sort first under this index, yet it must get the last
        // number and keep it while it is filled.
        EXPECT_EQ(row, t.rowCount() - 1);
        t.setValue(row, "QUADRO", line.quadro);
        t.setValue(row, "SEQ", line.seq);
        t.setValue(row, "RECEITA", line.receita);
        EXPECT_EQ(t.value(row, "QUADRO"), line.quadro); // still the same row
        t.setValue(row, "LABEL", line.label);
        t.setValue(row, "VALOR", 1.0);
    }
    // "c" and "c2" have the same key 1;3;1113 and stay in insertion order. The locate below must
    // therefore return "c", the first of the two.
    EXPECT_EQ(labels(), QStringList({"a", "b", "c", "c2", "d", "e"}));
    for (int row = 0; row < t.rowCount(); ++row)
        EXPECT_EQ(t.value(row, "VALOR"), QVariant::fromValue(1_r)) << row;
    EXPECT_EQ(t.value(t.locate("QUADRO;RECEITA", {1, "1113"}), "LABEL"), "c");
}

TEST_F(MemTableIndex, AnEditedRowStaysWhileAddressedThenMovesToItsPlace)
{
    add({1, 1, "", "one"});
    add({1, 2, "", "two"});
    add({1, 3, "", "three"});
    t.setIndex("SEQ");
    // With 9 the row "two" belongs after "three", but number 1 must still reach it for the next
    // write and read. It moves once labels() reads the other rows.
    t.setValue(1, "SEQ", 9);
    t.setValue(1, "LABEL", "nine");
    EXPECT_EQ(t.value(1, "SEQ"), 9);
    EXPECT_EQ(labels(), QStringList({"one", "three", "nine"}));
    // Row 2 is now "nine". A search needs the whole order, so locate must place the row first and
    // then answer with its new number, 0.
    t.setValue(2, "SEQ", 0);
    EXPECT_EQ(t.locate("SEQ", {0}), 0);
    EXPECT_EQ(labels(), QStringList({"nine", "one", "three"}));
}

TEST_F(MemTableIndex, TypedWritesMoveTheRowLikeVariantWrites)
{
    add({1, 1, "b", "one"});
    add({1, 2, "c", "two"});
    add({1, 3, "d", "three"});
    t.setIndex("SEQ;RECEITA");
    // Each edited row takes its place once the table is searched as a whole.
    t.setInteger(0, t.columnIndex("SEQ"), 9);
    EXPECT_EQ(t.rowsMatching("SEQ = 9"), std::vector<int>({2}));
    EXPECT_EQ(labels(), QStringList({"two", "three", "one"}));
    // Row 0 is "two" here. Its SEQ of 2 is still the lowest, so the change to the second index
    // column must not move it.
    t.setText(0, t.columnIndex("RECEITA"), "e");
    EXPECT_EQ(t.rowsMatching("SEQ = 3"), std::vector<int>({1}));
    EXPECT_EQ(labels(), QStringList({"two", "three", "one"}));
    // Row 1 is "three", and both writes must reach it before it moves. Its key becomes 2;a, which
    // sorts before the 2;e of "two".
    t.setText(1, t.columnIndex("RECEITA"), "a");
    t.setInteger(1, t.columnIndex("SEQ"), 2);
    EXPECT_EQ(t.rowsMatching("SEQ = 2"), std::vector<int>({0, 1}));
    EXPECT_EQ(labels(), QStringList({"three", "two", "one"}));
}

TEST_F(MemTableIndex, ClearKeepsTheIndexForTheNextFilling)
{
    add({2, 1, "", "old"});
    t.setIndex("QUADRO;SEQ");
    t.clear();
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(t.index(), "QUADRO;SEQ");
    // Added in the order b, a, but listed as a, b: the index that survived clear() is at work, not
    // just its name.
    add({1, 5, "", "b"});
    add({1, 2, "", "a"});
    EXPECT_EQ(labels(), QStringList({"a", "b"}));
}

TEST_F(MemTableIndex, SumsAndFiltersSeeTheRowJustAppended)
{
    t.setIndex("SEQ");
    add({1, 5, "", "b"});
    // The row is appended as number 1, behind "b", and its SEQ of 1 belongs in front. The filter
    // must report the new position 0, and the sum must include an amount written just before.
    const int row = t.append();
    t.setValue(row, "SEQ", 1);
    t.setValue(row, "VALOR", 2.5);
    EXPECT_EQ(t.rowsMatching("SEQ = 1"), std::vector<int>({0}));
    EXPECT_EQ(t.sum("VALOR", "SEQ = 1"), 2.5_r);
}

} // namespace

// Thousands of random appends and edits of index columns, enough to fill and split many blocks
// of the order, checked against the definition of the order: by the index columns with nulls
// first, ties in insertion order (ID counts the appends).
TEST(MemTableIndexRandom, KeepsTheIndexOrderThroughAppendsAndEdits)
{
    MemTable t;
    t.define({{"QUADRO", ColumnType::Integer},
              {"RECEITA", ColumnType::Text, 8},
              {"ID", ColumnType::Integer}});
    // A fixed seed repeats the same sequence of steps on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(4150);
    // Gives a number from 0 to n - 1; n must be above zero, which is why an empty table always
    // appends below.
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const QVariant receitas[] = {"1112", "1113", "2", "", QVariant()};
    // Null one time in six, otherwise 0 to 3. With so few keys, ties are frequent and the
    // insertion order often decides.
    auto someQuadro = [&] { return pick(6) == 0 ? QVariant() : QVariant(pick(4)); };
    const QStringList indexes = {"QUADRO;RECEITA", "RECEITA", ""};
    QString index = indexes[0];
    t.setIndex(index);

    // A strict "comes before": two nulls, or two equal values, are not before each other in either
    // direction. checkOrder relies on this to recognise a tie.
    auto before = [](const QVariant &a, const QVariant &b, bool text) {
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        return text ? a.toString() < b.toString() : a.toLongLong() < b.toLongLong();
    };
    // Comparing neighbours is enough, because the order is transitive. The expected relation
    // follows the index now set, and ends with the ID when all the index columns tie.
    auto checkOrder = [&](int step) {
        for (int row = 1; row < t.rowCount(); ++row) {
            const QVariant q0 = t.value(row - 1, "QUADRO"), q1 = t.value(row, "QUADRO");
            const QVariant r0 = t.value(row - 1, "RECEITA"), r1 = t.value(row, "RECEITA");
            const qint64 id0 = t.value(row - 1, "ID").toLongLong();
            const qint64 id1 = t.value(row, "ID").toLongLong();
            bool ordered = id0 < id1;
            if (index == "QUADRO;RECEITA")
                ordered = before(q0, q1, false) ||
                          (!before(q1, q0, false) &&
                           (before(r0, r1, true) || (!before(r1, r0, true) && id0 < id1)));
            else if (index == "RECEITA")
                ordered = before(r0, r1, true) || (!before(r1, r0, true) && id0 < id1);
            ASSERT_TRUE(ordered) << "step " << step << ", index " << index.toStdString()
                                 << ", position " << row;
        }
        // IDs run from 0 without gaps and no row is ever removed, so finding every ID among
        // rowCount() rows proves that none was lost or doubled by a move.
        std::vector<bool> seen(size_t(t.rowCount()));
        for (int row = 0; row < t.rowCount(); ++row)
            seen[size_t(t.value(row, "ID").toLongLong())] = true;
        ASSERT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
    };

    int appended = 0;
    for (int step = 1; step <= 4000; ++step) {
        // About 60 steps in 100 append and 38 edit. The other 2 change the index, but only after
        // step 2000; until then they edit as well.
        const int action = pick(100);
        if (action < 60 || t.rowCount() == 0) {
            const int row = t.append();
            t.setValue(row, "QUADRO", someQuadro());
            t.setValue(row, "RECEITA", receitas[pick(5)]);
            t.setValue(row, "ID", appended++);
        } else if (action < 98 || step <= 2000) { // the first half grows the blocks undisturbed
            const int row = pick(t.rowCount());
            // The ID is not an index column, so it identifies the row. Reading it again after both
            // key writes shows that the number still leads to the same row.
            const qint64 id = t.value(row, "ID").toLongLong();
            // Half the edits through the typed writers, which must move the row just the same.
            const QVariant quadro = someQuadro(), receita = receitas[pick(5)];
            // A null has to go through setValue: setInteger takes a plain number, and setText
            // given a null QString stores a cell that is not null.
            if (quadro.isNull() || pick(2) == 0)
                t.setValue(row, "QUADRO", quadro);
            else
                t.setInteger(row, 0, quadro.toLongLong());
            if (receita.isNull() || pick(2) == 0)
                t.setValue(row, "RECEITA", receita);
            else
                t.setText(row, 1, receita.toString());
            ASSERT_EQ(t.value(row, "ID").toLongLong(), id) << "the edit left its row";
        } else {
            index = indexes[pick(3)];
            t.setIndex(index);
        }
        if (step % 100 == 0)
            checkOrder(step);
    }
    // Guards the test itself: with too few rows the run would pass without having exercised a
    // large order.
    EXPECT_GT(t.rowCount(), 1000);
}

TEST_F(MemTableIndex, TheOnlyRowCanBeEditedAndRefilled)
{
    // With one row there is no neighbour to compare with, and the edit from 2 to 1 replaces the
    // only key in the order. The row added afterwards with SEQ 0 must still find its place in
    // front.
    t.setIndex("SEQ");
    const int row = t.append();
    t.setValue(row, "SEQ", 2);
    EXPECT_EQ(t.locate("SEQ", {2}), 0);
    t.setValue(0, "SEQ", 1);
    EXPECT_EQ(t.locate("SEQ", {1}), 0);
    add({1, 0, "", "zero"});
    EXPECT_EQ(t.value(0, "LABEL"), "zero");
}

// The order of setIndex checked against a stable sort by the definition: nulls first, numbers by
// value (-0.0 and 0.0 alike, amounts of cents exactly), texts by their characters, ties in insertion order. Six columns of
// thousands of distinct values each do not fit one word of ranks, and texts that hold the
// character 0 or are prefixes of one another must still sort as texts.
TEST(MemTableIndexRandom, OrdersAsAStableSortByTheDefinition)
{
    std::mt19937 random(1231);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    // The extreme amounts are given in whole cents, since a double cannot hold all their digits.
    // 0.0 and -0.0 must tie and so fall back to insertion order.
    const std::vector<QVariant> specialReals = {
        0.0, -0.0, -1.5, QVariant::fromValue(Dinheiro::deCentavos(std::numeric_limits<qint64>::max())),
        QVariant::fromValue(Dinheiro::deCentavos(std::numeric_limits<qint64>::min())), QVariant()};
    // The extremes catch comparisons that overflow, for example by subtracting, and any mix-up
    // between the smallest number and null.
    const std::vector<QVariant> specialIntegers = {qint64(0), std::numeric_limits<qint64>::min(),
                                                   std::numeric_limits<qint64>::max(), qint64(-1), QVariant()};
    // The explicit lengths are needed because fromUtf8 would otherwise stop at the character 0,
    // turning both texts into a plain "a".
    const std::vector<QVariant> specialTexts = {"", QVariant(), "a", QString::fromUtf8("a\0", 2), QString::fromUtf8("a\0b", 3), "ab", "A"};
    MemTable t;
    std::vector<mem::ColumnDef> columns = {{"ID", ColumnType::Integer}};
    for (int c = 0; c < 6; ++c)
        columns.push_back({QStringLiteral("T%1").arg(c), ColumnType::Text});
    columns.push_back({"I", ColumnType::Integer});
    columns.push_back({"R", ColumnType::Money});
    columns.push_back({"S", ColumnType::Text}); // in order for the first half of the rows, not after
    t.define(columns);
    auto someText = [&](int distinct) {
        return pick(4) == 0 ? specialTexts[size_t(pick(int(specialTexts.size())))]
                            : QVariant(QString::number(pick(distinct)));
    };
    // Rows come in pairs alike in T0 to T4 (thousands of values each), so that T5, I and R,
    // beyond the word of ranks in the first index, decide between them.
    const int rows = 6000;
    // No index is set while filling, so row equals id and row - 1 is the partner to copy from.
    // Column c + 1 is Tc, as ID takes column 0. The first id is even, so row 0 never looks behind
    // itself.
    for (int id = 0; id < rows; ++id) {
        const int row = t.append();
        t.setValue(row, "ID", id);
        for (int c = 0; c < 5; ++c)
            t.setValue(row, c + 1, id % 2 == 0 ? someText(5000) : t.value(row - 1, c + 1));
        t.setValue(row, "T5", someText(3));
        t.setValue(row, "I", pick(3) == 0 ? specialIntegers[size_t(pick(5))] : QVariant(pick(50) - 25));
        // Quarters from -5 to 4.75 are exact in a double and are whole cents, so the money column
        // accepts them.
        t.setValue(row, "R", pick(3) == 0 ? specialReals[size_t(pick(6))] : QVariant(pick(40) / 4.0 - 5));
        // Padding to five digits makes text order equal number order. The first 3000 rows run
        // 00000, 00000, 00001 and so on up to 01499; the rest are random.
        t.setValue(row, "S", QStringLiteral("%1").arg(id < rows / 2 ? id / 2 : pick(rows), 5, 10, QLatin1Char('0')));
    }
    // Returns below zero, zero or above zero for two row positions. A null against a value gives 0
    // - 1 = -1, so it comes first, and two nulls tie.
    auto compare = [&t](int a, int b, const QString &column) {
        const QVariant x = t.value(a, column), y = t.value(b, column);
        if (x.isNull() || y.isNull())
            return int(y.isNull()) - int(x.isNull());
        if (x.typeId() == QMetaType::QString)
            return QString::compare(x.toString(), y.toString(), Qt::CaseSensitive);
        if (x.typeId() == qMetaTypeId<Dinheiro>())
            return x.value<Dinheiro>() < y.value<Dinheiro>() ? -1 : (y.value<Dinheiro>() < x.value<Dinheiro>() ? 1 : 0);
        return x.toLongLong() < y.toLongLong() ? -1 : (y.toLongLong() < x.toLongLong() ? 1 : 0);
    };
    // T5 has at most ten different values, so in the indexes that begin with it the later columns
    // decide most of the order.
    for (const QString index : {"T0;T1;T2;T3;T4;T5;I;R", "R;I", "T5;R;T0", "T5;T4;I", "S", "T5;S"}) {
        SCOPED_TRACE(index.toStdString());
        // compare() reads by position and the expected list holds IDs; the two agree only in
        // insertion order. The previous index must therefore be dropped before the sort and the
        // new one set after it.
        t.setIndex("");
        std::vector<int> expected(rows);
        std::iota(expected.begin(), expected.end(), 0);
        // Starting from 0, 1, 2 and so on, a stable sort leaves full ties in insertion order. The
        // first column that differs decides, and equal rows must return false, as the sort
        // requires.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            for (const QString &column : index.split(';'))
                if (const int order = compare(a, b, column))
                    return order < 0;
            return false;
        });
        t.setIndex(index);
        std::vector<int> ordered;
        for (int row = 0; row < rows; ++row)
            ordered.push_back(int(t.value(row, "ID").toLongLong()));
        EXPECT_EQ(ordered, expected);
    }
}
