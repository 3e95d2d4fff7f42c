/*
 * Runs four SQL-style filter texts through MemTable and checks which expense lines they select.
 * Each filter is tested against a hand-written list of lines, against a plain C++ predicate over a
 * cross product of values, and through sums over five lines. The tests build their tables with the
 * same two helpers, and the row number ties a stored line to its expected answer. A change to a
 * filter has to be repeated in its predicate, as the second test compares the two.
 */
#include "MemTable.h"
#include "QtPrinters.h"

#include "DinheiroTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

using mem::ColumnType;
using mem::MemTable;

namespace
{

// The four filters the health summary runs over the expense table, character for character,
// blanks included.
const QString F1 =
    QStringLiteral(R"F( (FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04')  )F"
                   R"F(AND ((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') )F"
                   R"F(AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') )F"
                   R"F(OR (CATEC LIKE '3.1.91.13%')))  AND ((NOT CATEC LIKE '3.1.90.01%') )F"
                   R"F(AND (NOT CATEC LIKE '3.1.90.03%')) )F");
const QString F2 = QStringLiteral(
    R"F((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') )F"
    R"F(AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') )F"
    R"F(AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') )F"
    R"F(AND NOT(VINGRUPO = '361') AND ((NOT CATEC LIKE '_._.71%') )F"
    R"F(AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') )F"
    R"F(AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE '3.1.91.13%'))) )F");
// A trailing * inside an = literal accepts any ending: '3.1.90.91.09*' takes 3.1.90.91.091, while
// '3.1.90.91.15' refuses 3.1.90.91.150. The OR list needs its own brackets, since AND binds
// tighter and the later codes would otherwise match whatever their source or earmark.
const QString F3 = QStringLiteral(
    R"F(   ((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') )F"
    R"F(AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') )F"
    R"F(AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') )F"
    R"F(AND NOT(VINGRUPO = '361') AND ((CATEC = '3.1.90.01*') OR (CATEC = '3.1.90.05.22*') )F"
    R"F(OR (CATEC = '3.1.90.05.25*') OR (CATEC = '3.1.90.91.09*') )F"
    R"F(OR (CATEC = '3.1.90.91.15') OR (CATEC = '3.1.90.91.23') OR (CATEC = '3.1.90.91.28') )F"
    R"F(OR (CATEC = '3.1.90.91.45') OR (CATEC = '3.1.90.91.53') OR (CATEC = '3.1.90.91.56') )F"
    R"F(OR (CATEC = '3.1.90.91.58') OR (CATEC = '3.1.90.94.03') OR (CATEC = '3.1.91.13.10') )F"
    R"F(OR (CATEC = '3.1.91.13.12') OR (CATEC = '3.1.91.13.21') OR (CATEC = '3.1.91.13.23') )F"
    R"F(OR (CATEC = '3.1.91.92.06') OR (CATEC = '3.1.91.92.10') OR (CATEC = '3.1.91.92.18') )F"
    R"F(OR (CATEC = '3.1.91.92.22')))  )F");
// Same source and earmark conditions as F3, with another category list. There is no modality
// condition in either, so 3.1.91.91.10 is selected here although F1 and F2 refuse it.
const QString F4 = QStringLiteral(
    R"F(   ((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') )F"
    R"F(AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') )F"
    R"F(AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') )F"
    R"F(AND NOT(VINGRUPO = '361') AND ((CATEC = '3.1.90.03*') OR (CATEC = '3.1.90.05.27*') )F"
    R"F(OR (CATEC = '3.1.91.91.10*') OR (CATEC = '3.1.91.91.16*') )F"
    R"F(OR (CATEC = '3.1.91.91.30*') OR (CATEC = '3.1.90.91.36*') )F"
    R"F(OR (CATEC = '3.1.90.91.47') OR (CATEC = '3.1.90.91.54') OR (CATEC = '3.1.90.91.57') )F"
    R"F(OR (CATEC = '3.1.91.91.59'))) )F");

// The column names must stay those used in the filter texts. The longest test values fill the text
// widths exactly: 010 has 3 characters and 3.1.90.91.150 has 13.
MemTable makeExpenseTable()
{
    MemTable t;
    t.define({{"FONGRUPO", ColumnType::Text, 3},
              {"VINGRUPO", ColumnType::Text, 3},
              {"CATEC", ColumnType::Text, 13},
              {"ATUALIZADO", ColumnType::Money},
              {"EMPENHADO", ColumnType::Money}});
    return t;
}

// Takes QVariant so that a test can store a null as well as text. The money columns are left
// unset; a caller that needs them uses the returned row number.
int addLine(MemTable &t, const QVariant &fonte, const QVariant &vinculo, const QVariant &categoria)
{
    const int row = t.append();
    t.setValue(row, "FONGRUPO", fonte);
    t.setValue(row, "VINGRUPO", vinculo);
    t.setValue(row, "CATEC", categoria);
    return row;
}

bool selects(const MemTable &t, const QString &filter, int row)
{
    const std::vector<int> rows = t.rowsMatching(filter);
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST(QuadroFilters, SelectTheExpenseLinesEachDeductionCovers)
{
    struct Case {
        QVariant fonte;
        QVariant vinculo;
        QVariant categoria;
        bool f1, f2, f3, f4;
    };
    const Case cases[] = {
        {"01", "310", "3.1.90.01.07", false, true, true, false},  // retirement: expense, deducted
        {"01", "310", "3.1.90.03.01", false, true, false, true},  // pension: expense, deducted
        {"01", "310", "3.1.90.91.15", true, true, true, false},   // listed exactly
        {"01", "310", "3.1.90.91.150", true, true, false, false}, // longer than the listed code
        {"01", "310", "3.1.90.91.091", true, true, true, false},  // listed as a prefix
        {"01", "310", "3.1.90.94.03", true, true, true, false},
        {"01", "310", "3.1.90.05.27", true, true, false, true},
        {"01", "310", "3.1.90.91.361", true, true, false, true},
        {"01", "310", "3.1.90.91.47", true, true, false, true},
        {"01", "310", "3.1.90.91.470", true, true, false, false},
        {"03", "310", "3.1.91.13.10", true, true, true,
         false}, // modality 91 allowed under 3.1.91.13
        {"04", "310", "3.1.91.92.06", false, false, true, false},
        {"01", "310", "3.1.91.91.10", false, false, false, true},
        {"01", "310", "3.3.71.30.00", false, false, false, false},
        {"01", "310", "3.3.73.30.00", false, false, false, false},
        {"01", "310", "3.3.74.30.00", false, false, false, false},
        {"01", "3", "3.3.90.30.00", true, true, false, false},
        {"01", "311", "3.3.90.39.00", true, false, false, false}, // earmark left out of expenses
        {"01", "361", "3.1.90.01.07", false, false, false, false},
        {"03", "400", "3.3.90.30.00", true, false, false, false},
        {"02", "310", "3.1.90.01.07", false, false, false, false}, // source group outside
        {"010", "310", "3.3.90.30.00", false, false, false, false},
        // A null compared is not true, negated or not.
        {"01", "310", QVariant(), false, false, false, false},
        {"01", QVariant(), "3.3.90.30.00", true, false, false, false},
        {QVariant(), "310", "3.3.90.30.00", false, false, false, false},
    };
    MemTable t = makeExpenseTable();
    for (const Case &c : cases)
        addLine(t, c.fonte, c.vinculo, c.categoria);
    // Relies on append numbering the rows from 0 in the order added. An extra row in this table
    // would shift the cases or read past the end of the array.
    for (int row = 0; row < t.rowCount(); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(QStringList({c.fonte.toString(), c.vinculo.toString(), c.categoria.toString()})
                         .join(" / ")
                         .toStdString());
        EXPECT_EQ(selects(t, F1, row), c.f1);
        EXPECT_EQ(selects(t, F2, row), c.f2);
        EXPECT_EQ(selects(t, F3, row), c.f3);
        EXPECT_EQ(selects(t, F4, row), c.f4);
    }
}

// The same filters against their meaning stated as plain rules, over every combination of a
// set of source groups, earmark groups and categories.
namespace meaning
{

const QStringList ownSources = {"01", "03", "04"};
const QStringList excludedEarmarks = {"311", "312", "320", "330", "340", "351", "361"};

// Characters 5 and 6 of a dotted category code.
QString modality(const QString &categoria)
{
    return categoria.mid(4, 2);
}

bool anyPrefix(const QString &categoria, const QStringList &prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const QString &p) { return categoria.startsWith(p); });
}

bool modalityAllowed(const QString &categoria)
{
    const QString m = modality(categoria);
    if (m == "71" || m == "73" || m == "74")
        return false;
    return m != "91" || categoria.startsWith("3.1.91.13");
}

// A bare 3 passes, since LIKE '3%' needs nothing after the digit. 400 fails the first half and 311
// the second.
bool earmarkAllowed(const QString &vinculo)
{
    return vinculo.startsWith('3') && !excludedEarmarks.contains(vinculo);
}

// The earmark parameter is unnamed because F1 does not read it; it stays so that all four
// predicates fit one function pointer type.
bool f1(const QString &fonte, const QString &, const QString &categoria)
{
    return ownSources.contains(fonte) && modalityAllowed(categoria) &&
           !anyPrefix(categoria, {"3.1.90.01", "3.1.90.03"});
}

bool f2(const QString &fonte, const QString &vinculo, const QString &categoria)
{
    return ownSources.contains(fonte) && earmarkAllowed(vinculo) && modalityAllowed(categoria);
}

// Does not ask modalityAllowed: 3.1.91.92.06 is in the exact list and must be selected in spite of
// its modality 91.
bool f3(const QString &fonte, const QString &vinculo, const QString &categoria)
{
    const QStringList exact = {"3.1.90.91.15", "3.1.90.91.23", "3.1.90.91.28", "3.1.90.91.45",
                               "3.1.90.91.53", "3.1.90.91.56", "3.1.90.91.58", "3.1.90.94.03",
                               "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23",
                               "3.1.91.92.06", "3.1.91.92.10", "3.1.91.92.18", "3.1.91.92.22"};
    return ownSources.contains(fonte) && earmarkAllowed(vinculo) &&
           (anyPrefix(categoria, {"3.1.90.01", "3.1.90.05.22", "3.1.90.05.25", "3.1.90.91.09"}) ||
            exact.contains(categoria));
}

// Whether a code is a prefix or exact matters: 3.1.90.91.36 also takes 3.1.90.91.361, but
// 3.1.90.91.47 refuses 3.1.90.91.470.
bool f4(const QString &fonte, const QString &vinculo, const QString &categoria)
{
    const QStringList exact = {"3.1.90.91.47", "3.1.90.91.54", "3.1.90.91.57", "3.1.91.91.59"};
    return ownSources.contains(fonte) && earmarkAllowed(vinculo) &&
           (anyPrefix(categoria, {"3.1.90.03", "3.1.90.05.27", "3.1.91.91.10", "3.1.91.91.16",
                                  "3.1.91.91.30", "3.1.90.91.36"}) ||
            exact.contains(categoria));
}

} // namespace meaning

// 8 sources, 14 earmarks and 53 categories give 5,936 rows. Crossing them all exposes a misplaced
// bracket that lets a listed category through with the wrong source or earmark.
TEST(QuadroFilters, AgreeWithTheirMeaningOnEveryCombination)
{
    const QStringList fontes = {"01", "02", "03", "04", "05", "1", "010", ""};
    const QStringList vinculos = {"310", "311", "312", "320", "330", "340", "351",
                                  "361", "300", "399", "3",   "400", "000", ""};
    // Listed codes stand beside near misses, such as 3.1.90.91.1 and 3.1.90.91.150 around
    // 3.1.90.91.15. A code added to F3 or F4 belongs here too, or the comparison does not reach
    // it.
    const QStringList categorias = {"3.1.90.01",
                                    "3.1.90.01.07",
                                    "3.1.90.011",
                                    "3.1.90.03",
                                    "3.1.90.03.01",
                                    "3.1.90.05.22",
                                    "3.1.90.05.221",
                                    "3.1.90.05.25",
                                    "3.1.90.05.27",
                                    "3.1.90.05.28",
                                    "3.1.90.91.09",
                                    "3.1.90.91.099",
                                    "3.1.90.91.15",
                                    "3.1.90.91.150",
                                    "3.1.90.91.1",
                                    "3.1.90.91.23",
                                    "3.1.90.91.28",
                                    "3.1.90.91.36",
                                    "3.1.90.91.361",
                                    "3.1.90.91.45",
                                    "3.1.90.91.47",
                                    "3.1.90.91.470",
                                    "3.1.90.91.53",
                                    "3.1.90.91.54",
                                    "3.1.90.91.56",
                                    "3.1.90.91.57",
                                    "3.1.90.91.58",
                                    "3.1.90.94.03",
                                    "3.1.91.13",
                                    "3.1.91.13.10",
                                    "3.1.91.13.12",
                                    "3.1.91.13.21",
                                    "3.1.91.13.23",
                                    "3.1.91.13.99",
                                    "3.1.91.91.10",
                                    "3.1.91.91.16",
                                    "3.1.91.91.30",
                                    "3.1.91.91.59",
                                    "3.1.91.92.06",
                                    "3.1.91.92.10",
                                    "3.1.91.92.18",
                                    "3.1.91.92.22",
                                    "3.1.91.92.99",
                                    "3.3.71.30.00",
                                    "3.3.73.30.00",
                                    "3.3.74.30.00",
                                    "3.3.90.39.00",
                                    "3.3.91.39.00",
                                    "3.3.50.43.00",
                                    "4.4.90.52.00",
                                    "3.1.90.04.01",
                                    "3.1.71.13.10",
                                    ""};
    MemTable t = makeExpenseTable();
    for (const QString &f : fontes)
        for (const QString &v : vinculos)
            for (const QString &c : categorias)
                addLine(t, f, v, c);

    // The text member is a reference, bound to a namespace-level constant that outlives the array.
    const struct {
        const QString &text;
        bool (*meaning)(const QString &, const QString &, const QString &);
        const char *name;
    } filters[] = {{F1, meaning::f1, "F1"},
                   {F2, meaning::f2, "F2"},
                   {F3, meaning::f3, "F3"},
                   {F4, meaning::f4, "F4"}};
    for (const auto &filter : filters) {
        SCOPED_TRACE(filter.name);
        std::vector<int> expected;
        // Reads the values back from the table, so predicate and filter judge the same stored
        // content. Counting upwards leaves expected in ascending order.
        for (int row = 0; row < t.rowCount(); ++row)
            if (filter.meaning(t.value(row, "FONGRUPO").toString(),
                               t.value(row, "VINGRUPO").toString(),
                               t.value(row, "CATEC").toString()))
                expected.push_back(row);
        // Without this, a filter and a predicate that both select nothing would agree and pass.
        EXPECT_FALSE(expected.empty());
        // Compares element by element, so rowsMatching must return the rows in ascending order as
        // well as the right set.
        EXPECT_EQ(t.rowsMatching(filter.text), expected);
    }
}

TEST(QuadroFilters, FilteredSumsOfTheExpenseTable)
{
    MemTable t = makeExpenseTable();
    auto add = [&t](const char *fonte, const char *vinculo, const char *categoria,
                    const QVariant &atualizado, const QVariant &empenhado) {
        const int row = addLine(t, fonte, vinculo, categoria);
        t.setValue(row, "ATUALIZADO", atualizado);
        t.setValue(row, "EMPENHADO", empenhado);
    };
    add("01", "310", "3.1.90.01.07", 100.0, 40.0);
    add("01", "311", "3.3.90.39.00", 50.0, 30.0);
    // F2 selects this line, so its null EMPENHADO must add nothing and must not spoil the total.
    add("01", "310", "3.3.90.39.00", 25.5, QVariant());
    add("02", "310", "3.3.90.39.00", 1000.0, 1000.0);
    add("01", "310", "3.1.90.03.01", 7.0, 5.0);

    EXPECT_EQ(t.sum("ATUALIZADO", F1), 75.5_r);
    EXPECT_EQ(t.sum("EMPENHADO", F2), 45_r);
    EXPECT_EQ(t.sum("EMPENHADO", F3), 40_r);
    EXPECT_EQ(t.sum("EMPENHADO", F4), 5_r);
}

} // namespace
