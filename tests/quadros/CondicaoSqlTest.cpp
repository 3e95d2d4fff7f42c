#include "CondicaoSql.h"

#include <gtest/gtest.h>

namespace {

struct CasoConjuncoes
{
    const char *condicao;
    QStringList termos;
};

class ConjuncoesCasos : public ::testing::TestWithParam<CasoConjuncoes>
{
};

// A wrong split would hoist a term that not every row of a branch satisfies.
TEST_P(ConjuncoesCasos, SplitsOnlyWhereTheWholeConditionIsAnAnd)
{
    EXPECT_EQ(Conjuncoes(QString::fromUtf8(GetParam().condicao)), GetParam().termos) << GetParam().condicao;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ConjuncoesCasos,
    ::testing::Values(
        CasoConjuncoes{"((P.BALCO like '5211%') AND (P.BALCO not like '521120101'))  AND (P.DATAE <= '31.03.2020')",
                       {"P.BALCO like '5211%'", "P.BALCO not like '521120101'", "P.DATAE <= '31.03.2020'"}},
        // AND binds tighter than OR: a top-level OR keeps the condition whole
        CasoConjuncoes{"P.BALCO LIKE '1%' AND P.IE <= 32 OR P.BALCO LIKE '2%'",
                       {"P.BALCO LIKE '1%' AND P.IE <= 32 OR P.BALCO LIKE '2%'"}},
        CasoConjuncoes{"(P.CODRE like '1%' OR P.CODRE like '2%') AND (P.IE <= 32)",
                       {"P.CODRE like '1%' OR P.CODRE like '2%'", "P.IE <= 32"}},
        // the AND of a BETWEEN is not a conjunction
        CasoConjuncoes{"P.DATAE BETWEEN '01.01.2020' AND '31.03.2020'", {"P.DATAE BETWEEN '01.01.2020' AND '31.03.2020'"}},
        // words and parentheses inside literals are values, and their blanks are kept
        CasoConjuncoes{"(P.HISTO = 'A AND  (B') AND P.IE = 1", {"P.HISTO = 'A AND  (B'", "P.IE = 1"}},
        CasoConjuncoes{"(a) or (b)", {"(a) or (b)"}},
        CasoConjuncoes{"NOT (a AND b) AND c", {"NOT (a AND b)", "c"}},
        CasoConjuncoes{"BRAND = 1 AND OPERAND = 2", {"BRAND = 1", "OPERAND = 2"}},
        CasoConjuncoes{"  ", {}}));

TEST(CondicaoNormalizada, SameConditionWrittenTwoWaysComparesEqual)
{
    EXPECT_EQ(CondicaoNormalizada(QStringLiteral("((P.IE  <=\n32))")), CondicaoNormalizada(QStringLiteral(" P.IE <= 32 ")));
    EXPECT_NE(CondicaoNormalizada(QStringLiteral("P.X = 'a  b'")), CondicaoNormalizada(QStringLiteral("P.X = 'a b'")));
    // the parentheses of "(a) AND (b)" do not wrap the whole text
    EXPECT_EQ(CondicaoNormalizada(QStringLiteral("(a) AND (b)")), QStringLiteral("(a) AND (b)"));
}

TEST(ColunasDe, NamesTheAliasColumnsOutsideLiterals)
{
    const QString texto = QStringLiteral("COALESCE(P.CDFUNCAO, D.FUNCAO) = 10 AND p.balco LIKE 'P.X%' AND P.CDFUNCAO > 0");
    EXPECT_EQ(ColunasDe(texto, QStringLiteral("P")), (QStringList{QStringLiteral("P.CDFUNCAO"), QStringLiteral("P.BALCO")}));
    EXPECT_FALSE(SoColunasDe(texto, QStringLiteral("P")));
    EXPECT_TRUE(SoColunasDe(QStringLiteral("P.BALCO LIKE 'D.X%' AND P.IE <= 32"), QStringLiteral("P")));
}

} // namespace
