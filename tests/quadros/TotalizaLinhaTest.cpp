/*
 * Checks TotalizaLinha on tables held in memory. An expression such as "4+" names rows by their
 * SEQ, each followed by an operator, and the result for the three amount columns goes into the
 * target row. tabela builds the input and valores reads one row's amounts back for comparison.
 */
#include "MemTable.h"
#include "TotalizaLinha.h"

#include <gtest/gtest.h>

namespace {

// Rows (SEQ, PREV_INICIAL, PREV_ATUAL, ACUMULADO); a heading row has null amounts.
mem::MemTable tabela(const std::vector<std::tuple<int, QVariant, QVariant, QVariant>> &linhas)
{
    mem::MemTable t;
    t.define({{"QUADRO", mem::ColumnType::Integer},
              {"SEQ", mem::ColumnType::Integer},
              {"PREV_INICIAL", mem::ColumnType::Money},
              {"PREV_ATUAL", mem::ColumnType::Money},
              {"ACUMULADO", mem::ColumnType::Money}});
    for (const auto &[seq, a, b, c] : linhas) {
        const int r = t.append();
        t.setValue(r, "QUADRO", 1);
        t.setValue(r, "SEQ", seq);
        t.setValue(r, "PREV_INICIAL", a);
        t.setValue(r, "PREV_ATUAL", b);
        t.setValue(r, "ACUMULADO", c);
    }
    return t;
}

const QVariant nulo;

std::array<QVariant, 3> valores(const mem::MemTable &t, int seq)
{
    // The row number is used without a check, so seq must exist in the table.
    const int r = t.locate("SEQ", {seq});
    return {t.value(r, "PREV_INICIAL"), t.value(r, "PREV_ATUAL"), t.value(r, "ACUMULADO")};
}

TEST(TotalizaLinha, SumsOperandRowsIntoTargetReplacingNulls)
{
    // SEQ 4 occurs twice and its rows are summed: 10.10 + 0.20 = 10.30, 20.0 + null = 20.0 and
    // 1700 - 150 = 1550.
    auto t = tabela({{3, nulo, nulo, nulo}, {4, 10.10, 20.0, 1700.0}, {4, 0.20, nulo, -150.0}, {10, nulo, nulo, nulo},
                     {11, 1.0, 2.0, 3.0}});
    TotalizaLinha("SEQ", 3, "4+", t);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 3)[0]).paraDouble(), 10.3);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 3)[1]).paraDouble(), 20.0);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 3)[2]).paraDouble(), 1550.0);
    // Uses the total the first call wrote into row 3, so the calls must keep this order: 1550 + 3
    // = 1553.
    TotalizaLinha("SEQ", 10, "3+11+", t);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 10)[2]).paraDouble(), 1553.0);
}

TEST(TotalizaLinha, OperandWithoutRowsWritesZerosAndMissingTargetWritesNothing)
{
    auto t = tabela({{3, nulo, nulo, nulo}, {5, 1.0, 1.0, 1.0}});
    TotalizaLinha("SEQ", 3, "4+", t);
    for (const QVariant &v : valores(t, 3)) {
        ASSERT_FALSE(v.isNull());
        EXPECT_EQ(Dinheiro::deValor(v), Dinheiro());
    }
    // No row has SEQ 99, so no row is added and operand 5 keeps its amounts.
    TotalizaLinha("SEQ", 99, "5+", t);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 5)[0]).paraDouble(), 1.0);
}

TEST(TotalizaLinha, OperatorsApplyToTheOperandBeforeThemAndTrailingTextIsIgnored)
{
    struct Caso
    {
        // Evaluated left to right from zero: "1+2-" is 0 + 10 - 4 = 6 and "1+2/" is 10 / 4 = 2.5.
        // In "1+2+9" the 9 has no operator after it and is dropped, leaving 14.
        const char *expressao;
        double inicial;
    };
    // SEQ 1 = 10, SEQ 2 = 4
    for (const Caso &c : {Caso{"1+2-", 6.0}, Caso{"1+2*", 40.0}, Caso{"1+2/", 2.5}, Caso{"1+2+9", 14.0},
                          Caso{"1+3/", 0.0} /* dividing by a zero initial-forecast sum zeroes */}) {
        // Built anew for each case so that no earlier total remains in row 50. There is no SEQ 3,
        // which makes the divisor of "1+3/" zero.
        auto t = tabela({{1, 10.0, 10.0, 10.0}, {2, 4.0, 4.0, 4.0}, {50, nulo, nulo, nulo}});
        TotalizaLinha("SEQ", 50, c.expressao, t);
        EXPECT_EQ(Dinheiro::deValor(valores(t, 50)[0]).paraDouble(), c.inicial) << c.expressao;
    }
}

TEST(TotalizaLinha, TotalIsRoundedAgain)
{
    auto t = tabela({{1, 0.1, 0.1, 0.1}, {1, 0.2, 0.2, 0.2}, {9, nulo, nulo, nulo}});
    TotalizaLinha("SEQ", 9, "1+", t);
    EXPECT_EQ(Dinheiro::deValor(valores(t, 9)[0]).paraDouble(), 0.3); // 0.1 + 0.2 is 0.30000000000000004 before rounding
}

} // namespace
