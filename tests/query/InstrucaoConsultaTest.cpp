/*
 * Compares the SQL that InstrucaoConsulta builds with exact strings, without a database.
 * MontaFiltro returns the optional clauses, and MontaInstrucao places them between the fixed
 * condition and the GROUP BY. Blanks count in these comparisons, so a change in spacing fails here
 * even where the SQL means the same. Text filters become quoted LIKE patterns with apostrophes
 * doubled; function and subfunction go in without quotes, which is why they must pass a digits
 * check that throws FiltroInvalido.
 */
#include "InstrucaoConsulta.h"

#include <gtest/gtest.h>

namespace {

// Must repeat the builder's expression to the character, runs of blanks included. COALESCE takes
// the first value that is not null, and the last resort reads the first two characters of
// CFPRO_ANT.
const QString kFuncao = "COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))";
// Here the last resort starts at the fourth character: for a text beginning 10.305, the function
// would be 10 and the subfunction 305.
const QString kSubfuncao = "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))";

// The limits are inserted as typed and without quotes, so a leading zero would remain. The
// expression appears twice, once for each limit.
QString faixaSub(const QString &de, const QString &ate)
{
    return " AND (((" + kSubfuncao + " >= " + de + ")   AND  (" + kSubfuncao + " <= " + ate + "))) ";
}

// A set of filters with the exact clause text expected from MontaFiltro; nome identifies the case
// when it fails.
struct CasoFiltro
{
    const char *nome;
    FiltrosConsulta filtros;
    QString esperado;
};

// Starts from default filters, which add no clause, so the expected text comes from the fields set
// in the lambda and nothing else.
FiltrosConsulta com(void (*ajusta)(FiltrosConsulta &))
{
    FiltrosConsulta f;
    ajusta(f);
    return f;
}

} // namespace

TEST(InstrucaoConsulta, NoFilterGivesTheWholeStatement)
{
    // GROUP BY and ORDER BY refer to columns by position. The nine grouped ones are all but the
    // summed EMPENHADO, so a column inserted in the list means renumbering both.
    EXPECT_EQ(InstrucaoConsulta::MontaInstrucao({}),
              "SELECT P.BALCO,   P.DATAE,   "
              "COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) AS \"FUNCAO\",   "
              "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) AS \"SUBFUNCAO\",   "
              "P.FONGRUPO,   COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\",   COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\",   "
              "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) AS \"CATEC\",   T.NOME,   "
              "CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"EMPENHADO\"   "
              "FROM CONDIA_TCE P LEFT JOIN FONGRUPO F     ON F.FONGRUPO  = P.FONGRUPO "
              "LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO "
              "LEFT JOIN DESDIS D       ON D.FICHA     = P.FICHA_DES "
              "LEFT JOIN DESPES E       ON E.PKEMP     = P.PKEMP "
              "LEFT JOIN TABCATEC T     ON T.CATEC     = COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) "
              "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = "
              "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) "
              "WHERE (NOT P.BALCO IS NULL) "
              "        GROUP BY 1,2,3,4,5,6,7,8,9"
              "        ORDER BY 1,2,3,5,6,8");
}

TEST(InstrucaoConsulta, FiltersAppendTheirClausesBetweenTheConditionAndTheGrouping)
{
    FiltrosConsulta f;
    f.conta = "6212";
    const QString sql = InstrucaoConsulta::MontaInstrucao(f);
    // The double blank before AND comes from the end of the condition plus the start of the
    // clause. The nine before GROUP BY are the clause's last blank and the eight that open the
    // grouping.
    EXPECT_TRUE(sql.contains("WHERE (NOT P.BALCO IS NULL)  AND (P.BALCO LIKE '6212%')         GROUP BY 1,"))
        << sql.toStdString();
}

TEST(InstrucaoConsulta, ClausesFollowTheFixedOrderAndShapes)
{
    // Clauses open with a blank and end with one, except the date clause, which ends at its
    // parenthesis. A date or subfunction limit without its partner adds no clause.
    const CasoFiltro casos[] = {
        {"nenhum", {}, ""},
        {"conta", com([](FiltrosConsulta &f) { f.conta = "6212"; }), " AND (P.BALCO LIKE '6212%') "},
        {"conta com brancos, sem aparar", com([](FiltrosConsulta &f) { f.conta = " 62 "; }),
         " AND (P.BALCO LIKE ' 62 %') "},
        {"duas datas",
         com([](FiltrosConsulta &f) {
             // Dates are written day.month.year with two-digit days and months: 31 March 2020
             // becomes '31.03.2020'.
             f.dataInicio = QDate(2020, 1, 1);
             f.dataFim = QDate(2020, 3, 31);
         }),
         " AND (P.DATAE >= '01.01.2020' AND P.DATAE <= '31.03.2020')"},
        {"só a data inicial", com([](FiltrosConsulta &f) { f.dataInicio = QDate(2020, 1, 1); }), ""},
        {"só a data final", com([](FiltrosConsulta &f) { f.dataFim = QDate(2020, 3, 31); }), ""},
        {"faixa de subfunções",
         com([](FiltrosConsulta &f) {
             f.sub1 = "301";
             f.sub2 = "306";
         }),
         faixaSub("301", "306")},
        {"só a primeira subfunção", com([](FiltrosConsulta &f) { f.sub1 = "301"; }), ""},
        {"só a segunda subfunção", com([](FiltrosConsulta &f) { f.sub2 = "306"; }), ""},
        {"categoria do empenho", com([](FiltrosConsulta &f) { f.catec = "3.3.90"; }),
         " AND (E.CATEC LIKE '3.3.90%') "},
        {"fonte", com([](FiltrosConsulta &f) { f.fongrupo = "01"; }), " AND (P.FONGRUPO LIKE '01%') "},
        {"função", com([](FiltrosConsulta &f) { f.funcao = "10"; }), " AND (" + kFuncao + " =  10) "},
        {"grupo de vínculo", com([](FiltrosConsulta &f) { f.vingrupo = "310"; }), " AND (P.VINGRUPO LIKE '310%') "},
        {"código de vínculo", com([](FiltrosConsulta &f) { f.vincodigo = "001"; }),
         " AND (P.VINCODIGO LIKE '001%') "},
        {"curingas do LIKE mantidos", com([](FiltrosConsulta &f) { f.conta = "62_1%3"; }),
         " AND (P.BALCO LIKE '62_1%3%') "},
        {"apóstrofo dobrado", com([](FiltrosConsulta &f) { f.conta = "6' OR 1=1 --"; }),
         " AND (P.BALCO LIKE '6'' OR 1=1 --%') "},
        {"comando injetado fica literal", com([](FiltrosConsulta &f) { f.catec = "'; DELETE FROM CONDIA_TCE; --"; }),
         " AND (E.CATEC LIKE '''; DELETE FROM CONDIA_TCE; --%') "},
        {"apóstrofos em todos os textos",
         com([](FiltrosConsulta &f) {
             // Each apostrophe is doubled inside the quotes: two typed become four, and with the
             // opening quote five stand before the percent sign.
             f.fongrupo = "a'";
             f.vingrupo = "''";
             f.vincodigo = "'";
         }),
         " AND (P.FONGRUPO LIKE 'a''%')  AND (P.VINGRUPO LIKE '''''%')  AND (P.VINCODIGO LIKE '''%') "},
        {"todos, na ordem fixa",
         com([](FiltrosConsulta &f) {
             // Assigned in the reverse of the expected order, to make plain that the sequence of
             // clauses belongs to the builder.
             f.vincodigo = "001";
             f.vingrupo = "310";
             f.funcao = "10";
             f.fongrupo = "01";
             f.catec = "3.3";
             f.sub1 = "301";
             f.sub2 = "302";
             f.dataInicio = QDate(2020, 2, 1);
             f.dataFim = QDate(2020, 2, 29);
             f.conta = "62";
         }),
         " AND (P.BALCO LIKE '62%') " + QString(" AND (P.DATAE >= '01.02.2020' AND P.DATAE <= '29.02.2020')") +
             faixaSub("301", "302") + " AND (E.CATEC LIKE '3.3%') " + " AND (P.FONGRUPO LIKE '01%') " + " AND (" +
             kFuncao + " =  10) " + " AND (P.VINGRUPO LIKE '310%') " + " AND (P.VINCODIGO LIKE '001%') "},
    };
    for (const CasoFiltro &c : casos)
        EXPECT_EQ(InstrucaoConsulta::MontaFiltro(c.filtros), c.esperado) << c.nome;
}

TEST(InstrucaoConsulta, FunctionAndSubfunctionAcceptWholeNumbersOnly)
{
    struct Caso
    {
        // All three texts are set in every case, so the table can also show which field is
        // reported when several are wrong.
        QString funcao, sub1, sub2;
        // The field the exception must name; nome is the label its message must show for that
        // field.
        CampoNumerico campo;
        QString nome;
    };
    // Blanks and signs are refused, not trimmed or interpreted, and 1234567890 has ten digits, one
    // over the limit. With "301" and "306)" the first limit passes, so the second is reported.
    const Caso casos[] = {
        {"10 OR 1=1", "", "", CampoNumerico::Funcao, "Função"},
        {"1 0", "", "", CampoNumerico::Funcao, "Função"},
        {" 10", "", "", CampoNumerico::Funcao, "Função"},
        {"-1", "", "", CampoNumerico::Funcao, "Função"},
        {"1.5", "", "", CampoNumerico::Funcao, "Função"},
        {"１０", "", "", CampoNumerico::Funcao, "Função"}, // full-width digits are no SQL number
        {"1234567890", "", "", CampoNumerico::Funcao, "Função"},
        {"10", "3o1", "306", CampoNumerico::Sub1, "SubFunção"},
        {"", "301", "306)", CampoNumerico::Sub2, "SubFunção (até)"},
        {"", "", "x", CampoNumerico::Sub2, "SubFunção (até)"}, // refused even where it would be ignored
        {"abc", "x", "y", CampoNumerico::Funcao, "Função"},   // the first field in tab order
    };
    for (const Caso &c : casos) {
        FiltrosConsulta f;
        f.funcao = c.funcao;
        f.sub1 = c.sub1;
        f.sub2 = c.sub2;
        try {
            // The returned text does not matter, since an exception is expected. ADD_FAILURE
            // records an accepted value and lets the remaining cases run.
            InstrucaoConsulta::MontaInstrucao(f);
            ADD_FAILURE() << "aceito: " << c.funcao.toStdString() << "/" << c.sub1.toStdString() << "/"
                          << c.sub2.toStdString();
        } catch (const FiltroInvalido &e) {
            EXPECT_EQ(e.campo(), c.campo) << c.funcao.toStdString();
            EXPECT_EQ(e.mensagem(), "O campo " + c.nome + " aceita somente números inteiros (até 9 algarismos).");
        }
    }
}

TEST(InstrucaoConsulta, LeadingZerosAndNineDigitsAreNumbers)
{
    // Accepted numbers keep their typed form: "010" appears as 010, which SQL compares as 10.
    FiltrosConsulta f;
    f.funcao = "010";
    // A zero counts as filled in, so together with sub2 it forms a range.
    f.sub1 = "0";
    // Nine digits, the longest number accepted.
    f.sub2 = "999999999";
    EXPECT_EQ(InstrucaoConsulta::MontaFiltro(f), faixaSub("0", "999999999") + " AND (" + kFuncao + " =  010) ");
}
