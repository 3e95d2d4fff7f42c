/*
 * Checks the filter language of mem::MemTable: which rows a filter selects, what a malformed one
 * reports, and how LIKE patterns match. The Filter cases send strings through rowsMatching on one
 * small table and compare the row indices returned, or the mem::Error caught, with a list of
 * expectations. The LikePattern case calls mem::likeMatches directly and needs no table. Expected
 * rows are positions in the order SetUp adds them, so a row inserted or moved there shifts the
 * expectations that refer to it.
 */
#include "FilterNodes.h"
#include "MemTable.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using mem::ColumnType;
using mem::MemTable;

namespace
{

// The rows are chosen to tell near cases apart: 0 and 3 share SEQ but differ in the case of NOME,
// 2 has a null COD where 4 has an empty one, and 1 has a null VALOR where 2 has zero.
class Filter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.define({{"SEQ", ColumnType::Integer},
                  {"NOME", ColumnType::Text, 20},
                  {"VALOR", ColumnType::Money},
                  {"COD", ColumnType::Text, 13}});
        add(10, "abc", 1.5, "3.1.90.01");             // 0
        add(2, "abd", QVariant(), "3.1.90.011");      // 1
        add(QVariant(), QVariant(), 0.0, QVariant()); // 2
        add(10, "ABC", -2.0, "3.3.71.30");            // 3
        add(31, "a*c", 1.5, "");                      // 4
        add(40, "it's", 10.0, "3.1.91.13.10");        // 5
    }

    // append() gives the index of the new row, and the values are then set against it by field
    // name. An empty QVariant stands for null.
    void add(const QVariant &seq, const QVariant &nome, const QVariant &valor, const QVariant &cod)
    {
        const int row = t.append();
        t.setValue(row, "SEQ", seq);
        t.setValue(row, "NOME", nome);
        t.setValue(row, "VALOR", valor);
        t.setValue(row, "COD", cod);
    }

    MemTable t;
};

TEST_F(Filter, SelectsTheRowsForWhichTheExpressionIsTrue)
{
    struct Case {
        const char *filter;
        // Compared as a whole vector, so the order counts too: rows come back in ascending
        // position.
        std::vector<int> rows;
    };
    // An asterisk is a wildcard only as the last character of an = or <> text: 'a**' means a
    // prefix of 'a*', which row 4 alone has. Row 2 shows the null logic, as its SEQ is null and
    // its VALOR is 0. In NOT (SEQ = 99 AND VALOR = 0) it gives unknown AND true, which stays
    // unknown under NOT, so it is left out; with VALOR = 1 it gives unknown AND false, which is
    // false, so NOT lets it in.
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5}},
        {"   ", {0, 1, 2, 3, 4, 5}},
        {"SEQ = 10", {0, 3}},
        {"SEQ=10", {0, 3}},
        {"SEQ = 0010", {0, 3}},
        {"seq = 10", {0, 3}},
        {"SEQ = '10'", {0, 3}},
        {"SEQ <> 10", {1, 4, 5}},
        {"NOT SEQ = 10", {1, 4, 5}},
        {"NOT(SEQ = 10)", {1, 4, 5}},
        {"((SEQ = 10))", {0, 3}},
        {"VALOR = 1.5", {0, 4}},
        {"VALOR = -2", {3}},
        {"VALOR = 0", {2}},
        {"NOME = 'abc'", {0}},
        {"NOME = 'ab'", {}},
        {"NOME = 'ab*'", {0, 1}},
        {"NOME = '*'", {0, 1, 3, 4, 5}},
        {"NOME = 'a*c'", {4}}, // an asterisk inside is a plain character
        {"NOME = 'a**'", {4}},
        {"NOME <> 'abc'", {1, 3, 4, 5}},
        {"NOME <> 'ab*'", {3, 4, 5}},
        {"NOME = 'it''s'", {5}},
        {"NOME LIKE 'a%'", {0, 1, 4}},
        {"NOME LIKE 'ab_'", {0, 1}},
        {"NOME LIKE '_b%'", {0, 1}},
        {"NOME LIKE 'abc'", {0}},
        {"NOME LIKE 'A%'", {3}},
        {"NOME LIKE '%'", {0, 1, 3, 4, 5}},
        {"COD LIKE '_._.71%'", {3}},
        {"NOT COD LIKE '_._.71%'", {0, 1, 4, 5}},
        {"COD = ''", {4}},
        {"COD IS NULL", {2}},
        {"COD IS NOT NULL", {0, 1, 3, 4, 5}},
        {"cod is null", {2}},
        // NOT binds tighter than AND, AND tighter than OR.
        {"SEQ = 2 OR SEQ = 10 AND NOME = 'ABC'", {1, 3}},
        {"(SEQ = 2 OR SEQ = 10) AND NOME = 'ABC'", {3}},
        {"NOT SEQ = 10 AND NOME LIKE 'a%'", {1, 4}},
        {"not seq = 10 and nome like 'a%'", {1, 4}},
        {"NOT (SEQ = 10 AND NOME LIKE 'a%')", {1, 3, 4, 5}},
        {"NOT NOT SEQ = 10", {0, 3}},
        // A comparison with null is neither true nor false, through NOT, AND and OR alike.
        {"SEQ = 10 OR NOME IS NULL", {0, 2, 3}},
        {"NOT (SEQ = 99 AND VALOR = 0)", {0, 1, 3, 4, 5}},
        {"NOT (SEQ = 99 AND VALOR = 1)", {0, 1, 2, 3, 4, 5}},
        {"NOT (SEQ = 99 OR VALOR = 0)", {0, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(t.rowsMatching(c.filter), c.rows);
    }
}

TEST_F(Filter, MalformedExpressionsNameWhatIsWrongAndWhere)
{
    struct Case {
        const char *filter;
        // Only the part that varies; the fixed wording around it is added in the comparison below.
        const char *message;
    };
    // Positions count from 1 and point at the offending piece, and the end of the filter counts as
    // one past the last character: "SEQ =" has 5, so its end is 6. Types are not symmetrical: a
    // numeric field accepts a quoted number, as the previous test shows, but a text field refuses
    // an unquoted one.
    const Case cases[] = {
        {"SEQ =", "esperado um valor (número ou texto entre aspas) na posição 6, encontrado o fim "
                  "do filtro"},
        {"SEQ 10", "esperado '=', '<>', LIKE ou IS na posição 5, encontrado '10'"},
        {"(SEQ = 10", "esperado ')', AND ou OR na posição 10, encontrado o fim do filtro"},
        {"SEQ = 10)", "esperado AND, OR ou o fim do filtro na posição 9, encontrado ')'"},
        {"SEQ = 10 SEQ = 2", "esperado AND, OR ou o fim do filtro na posição 10, encontrado 'SEQ'"},
        {"SEQ = 10 AND", "esperado um nome de campo, '(' ou NOT na posição 13, encontrado o fim "
                         "do filtro"},
        {"AND SEQ = 10", "esperado um nome de campo, '(' ou NOT na posição 1, encontrado 'AND'"},
        {"NOT", "esperado um nome de campo, '(' ou NOT na posição 4, encontrado o fim do filtro"},
        {"()", "esperado um nome de campo, '(' ou NOT na posição 2, encontrado ')'"},
        {"FOO = 1", "campo FOO não encontrado (posição 1)"},
        {"NOME = 'abc", "texto aberto na posição 8 sem aspa de fechamento"},
        {"SEQ = 'abc'", "o campo numérico SEQ não se compara com o texto 'abc' na posição 7"},
        {"SEQ = '1*'", "o campo numérico SEQ não se compara com o texto '1*' na posição 7"},
        {"NOME = 10", "o campo texto NOME só se compara com texto entre aspas, e não com '10' na "
                      "posição 8"},
        {"SEQ LIKE '1%'", "LIKE só se aplica a campos texto, e SEQ não é texto (posição 10)"},
        {"NOME LIKE abc", "esperado um texto entre aspas na posição 11, encontrado 'abc'"},
        {"SEQ < 10", "caractere inesperado '<' na posição 5"},
        {"SEQ = 10 # 1", "caractere inesperado '#' na posição 10"},
        {"SEQ = 1.2.3", "número inválido '1.2.3' na posição 7"},
        {"NOME IS NUL", "esperado NULL na posição 9, encontrado 'NUL'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        try {
            t.rowsMatching(c.filter);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // function.
            ADD_FAILURE() << "accepted";
        } catch (const mem::Error &e) {
            // Both arguments go into one arg() call, which fills the two places in a single pass,
            // so a percent sign inside the filter is not taken for a placeholder.
            EXPECT_EQ(e.message(), QStringLiteral("Filtro inválido: %1. Filtro: \"%2\"")
                                       .arg(QString::fromUtf8(c.message), c.filter));
        }
    }
}

TEST(LikePattern, PercentTakesAnyRunAndUnderscoreOneCharacter)
{
    struct Case {
        const char *text;
        const char *pattern;
        bool matches;
    };
    // The pattern has to cover the whole text, so a % may need to grow past its first fit. For
    // "abcab" and "%ab", the first "ab" leaves "cab" over, and the match succeeds only once %
    // takes "abc". In "m%issi%ssi__pi" the last "ssi" leaves "ppi", three characters where "__pi"
    // needs four, so it fails.
    const Case cases[] = {
        {"", "", true},
        {"", "%", true},
        {"", "_", false},
        {"a", "", false},
        {"abc", "a%c", true},
        {"abc", "a%b", false},
        {"ab", "a_b", false},
        {"aXbYc", "a%b%c", true},
        {"abcab", "%ab", true},
        {"abcac", "%ab", false},
        {"mississippi", "%iss%ppi", true},
        {"mississippi", "m%issi%ssi__pi", false},
        {"3.1.91.13.10", "3.1.91.13%", true},
        {"3.1.91.1", "3.1.91.13%", false},
        {"3.3.71.30", "_._.71%", true},
        {"33.71.30", "_._.71%", false},
        {"a%b", "a%b", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        // The text goes first and the pattern second. Swapped, "abc" against "a%c" would fail,
        // since "abc" as a pattern has no wildcard.
        EXPECT_EQ(mem::likeMatches(QString(c.text), QString(c.pattern)), c.matches);
    }
}

} // namespace
