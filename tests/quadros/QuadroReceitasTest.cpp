/*
 * Runs the revenue generators TEnsinoQ1 and TEnsinoQ2, and the period check RecusaDoPeriodo, on
 * journal lines posted to a temporary database, then finds the resulting rows by key and compares
 * their amounts. Each gera() call makes its own context and table, so the database is what links
 * one call to the next within a test. Collections and deductions are both posted as credits, and
 * the account decides the sign: 621200000 adds, 621320000 and 621390000 subtract. The first
 * generator keeps its heading and subtotal rows even without movement; the second yields detail
 * rows alone.
 */
#include "EtapasExecucao.h"
#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"

namespace {

// Detail rows carry the SEQ of their section and a revenue code, while headings and subtotals are
// reached by SEQ alone. The two lookup helpers follow that split and fail the test when the row is
// absent; an expected absence is therefore checked with locate() and -1.
class Quadro1 : public QuadroFixture
{
protected:
    mem::MemTable gera(const QDate &fim = QDate(2020, 3, 31), int escala = 1)
    {
        // Rebuilds the numeric codes in RECTAB before the table is generated, since titles are
        // looked up through them. Generating first would leave a stale code in place for the name
        // lookup.
        AtualizaCodigosReceita(consulta);
        ContextoExecucao execucao(consulta, ParametrosExecucao::para(fim, escala));
        mem::MemTable t;
        TEnsinoQ1::GeraQuadro(t, execucao);
        return t;
    }
    int detalhe(const mem::MemTable &t, const char *codigo) { return linha(t, "QUADRO;RECEITA", {1, codigo}); }
    int seq(const mem::MemTable &t, int s) { return linha(t, "SEQ", {s}); }
};

TEST_F(Quadro1, ForecastsCollectionsAndDeductionsOfTaxes)
{
    insereLancamentos(db, {
        {"521110101", "11130311", QDate(2020, 1, 2), 1, "10000.00", "0.00"},
        {"521210101", "11130311", QDate(2020, 1, 2), 1, "500.00", "0.00"},      // updated forecast only
        {"521120101", "11130311", QDate(2020, 1, 2), 1, "999.00", "0.00"},      // excluded forecast account
        {"521210301", "11130311", QDate(2020, 1, 2), 1, "777.00", "0.00"},      // excluded from section 4
        {"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "2000.00"},
        {"621320000", "11130311", QDate(2020, 2, 11), 1, "0.00", "300.00"}, // deduction
        {"621200000", "11130311", QDate(2020, 4, 1), 1, "0.00", "50.00"},   // after the end date
        {"621200000", "11130311", QDate(2020, 3, 31), 33, "0.00", "60.00"}, // IE above 32
        {"621390000", "11180231", QDate(2020, 3, 1), 1, "0.00", "150.00"},  // only a deduction
        {"621200000", "41000000", QDate(2020, 3, 1), 1, "0.00", "99.00"},   // no section selects it
    });
    const mem::MemTable t = gera();

    // One code's lines fold into one row. The updated forecast is the initial 10000.00 plus
    // 500.00, and the collected amount is 2000.00 less the 300.00 deduction.
    const int r = detalhe(t, "11130311");
    EXPECT_EQ(t.value(r, "SEQ").toInt(), 4);
    EXPECT_EQ(num(t, r, "PREV_INICIAL"), 10000.00);
    EXPECT_EQ(num(t, r, "PREV_ATUAL"), 10500.00);
    EXPECT_EQ(num(t, r, "ACUMULADO"), 1700.00);
    // A deduction is enough to create a row, even with no collection to subtract it from, so the
    // amount can be negative.
    const int d = detalhe(t, "11180231");
    EXPECT_EQ(num(t, d, "PREV_INICIAL"), 0.0);
    EXPECT_EQ(num(t, d, "ACUMULADO"), -150.00);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "41000000"}), -1);

    // Subtotals include negative rows: 1700.00 - 150.00. The same figure rises through the levels,
    // from SEQ 3 to SEQ 2.
    EXPECT_EQ(num(t, seq(t, 3), "ACUMULADO"), 1550.00);
    EXPECT_EQ(num(t, seq(t, 2), "ACUMULADO"), 1550.00);
    EXPECT_EQ(num(t, seq(t, 50), "PREV_ATUAL"), 10500.00);
    // Row 1 never receives amounts; an empty section's heading gets zeros from its subtotal.
    EXPECT_TRUE(t.value(seq(t, 1), "ACUMULADO").isNull());
    // The null check matters because row 1, just above, is null while this one must hold a stored
    // zero.
    EXPECT_FALSE(t.value(seq(t, 10), "ACUMULADO").isNull());
    EXPECT_EQ(num(t, seq(t, 10), "ACUMULADO"), 0.0);
}

// Codes are matched either exactly or as a prefix, depending on the section and on whether the
// line is a collection or a deduction. The near misses are one digit longer than the listed code.
TEST_F(Quadro1, ExactAndPrefixCodePatternsAndTheSection32Exception)
{
    insereLancamentos(db, {
        {"621200000", "11130313", QDate(2020, 1, 5), 1, "0.00", "400.00"},   // exact pattern of section 11
        {"621200000", "111303139", QDate(2020, 1, 5), 1, "0.00", "999.00"},  // longer: exact pattern misses it
        {"621200000", "1113031201", QDate(2020, 1, 5), 1, "0.00", "1234.56"}, // prefix pattern of section 21
        {"621200000", "171806", QDate(2020, 1, 5), 1, "0.00", "5000.00"},
        {"521210301", "171806", QDate(2020, 1, 5), 1, "777.00", "0.00"},         // updated forecast of section 32 only
        {"621200000", "17280111", QDate(2020, 1, 5), 1, "0.00", "3000.00"},
        {"621200000", "172801119", QDate(2020, 1, 5), 1, "0.00", "10.00"},   // collected takes the exact code only
        {"621320000", "172801119", QDate(2020, 1, 5), 1, "0.00", "4.00"},    // deductions take the prefix
    });
    const mem::MemTable t = gera();
    EXPECT_EQ(num(t, detalhe(t, "11130313"), "ACUMULADO"), 400.00);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "111303139"}), -1);
    EXPECT_EQ(t.value(detalhe(t, "1113031201"), "SEQ").toInt(), 21);
    const int federal = detalhe(t, "171806");
    // Account 521210301 raises only the updated forecast, and only in section 32; the taxes test
    // posts the same account under section 4 and expects it to be ignored.
    EXPECT_EQ(num(t, federal, "PREV_INICIAL"), 0.0);
    EXPECT_EQ(num(t, federal, "PREV_ATUAL"), 777.00);
    // The 10.00 collected misses the exact code but the 4.00 deducted meets the prefix, so the row
    // shows the deduction alone.
    EXPECT_EQ(num(t, detalhe(t, "172801119"), "ACUMULADO"), -4.00);
    // 3000.00 from the exact code less the 4.00 deducted under the longer one. Adding the 5000.00
    // of the federal row then makes 7996.00 one level up.
    EXPECT_EQ(num(t, seq(t, 40), "ACUMULADO"), 2996.00);
    EXPECT_EQ(num(t, seq(t, 30), "ACUMULADO"), 7996.00);
    EXPECT_EQ(num(t, seq(t, 50), "ACUMULADO"), 400.00 + 1234.56 + 7996.00);
}

TEST_F(Quadro1, RevenueNamesComeFromRebuiltCodesAndDetailRowsSortByCode)
{
    // The first row starts with a stale CODRENUMERO and the second with none; both must be named
    // after the rebuild.
    db.run("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1718.06.00.00', 'Transferências do SUS', 'velho');"
           "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11.00', 'IPTU')");
    // Posted in descending order within section 4, so the order checked below cannot come from
    // insertion.
    insereLancamentos(db, {
        {"621200000", "11180231", QDate(2020, 1, 5), 1, "0.00", "1.00"},
        {"621200000", "11130311", QDate(2020, 1, 5), 1, "0.00", "2.00"},
        {"621200000", "171806", QDate(2020, 1, 5), 1, "0.00", "3.00"},
    });
    const mem::MemTable t = gera();
    EXPECT_EQ(t.value(detalhe(t, "171806"), "TITULO").toString(), "           171806 - Transferências do SUS");
    // An eight-digit code never meets a rebuilt ten-character code in the join: it is named by
    // the code padded with zeros to ten characters.
    EXPECT_EQ(t.value(detalhe(t, "11130311"), "TITULO").toString(), "           11130311 - IPTU");
    // A code absent from RECTAB keeps its row, with an empty name after the dash.
    EXPECT_EQ(t.value(detalhe(t, "11180231"), "TITULO").toString(), "           11180231 - ");

    // SEQ must never fall from one row to the next, and inside section 4 the codes must ascend.
    std::vector<std::pair<int, QString>> ordem;
    for (int r = 0; r < t.rowCount(); ++r)
        ordem.emplace_back(t.value(r, "SEQ").toInt(), t.value(r, "RECEITA").toString());
    ASSERT_GE(ordem.size(), 4u);
    EXPECT_EQ(ordem[0].first, 1);
    const auto a = std::find(ordem.begin(), ordem.end(), std::make_pair(4, QString("11130311")));
    const auto b = std::find(ordem.begin(), ordem.end(), std::make_pair(4, QString("11180231")));
    EXPECT_LT(a, b);
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end(),
                               [](const auto &x, const auto &y) { return x.first < y.first; }));
}

// Amounts are divided by 1000 and rounded to two decimals in each row: 1234.56 becomes 1.23, and
// the half case 1.235 becomes 1.24. The subtotal adds the stored values, 1.23 + 1.24.
TEST_F(Quadro1, ThousandsScaleRoundsStoredValuesAndSubtotalsAddThem)
{
    insereLancamentos(db, {
        {"621200000", "11130311", QDate(2020, 1, 5), 1, "0.00", "1234.56"},
        {"621200000", "11130341", QDate(2020, 1, 5), 1, "0.00", "1235.00"},
    });
    const mem::MemTable t = gera(QDate(2020, 3, 31), 1000);
    EXPECT_EQ(num(t, detalhe(t, "11130311"), "ACUMULADO"), 1.23);
    EXPECT_EQ(num(t, detalhe(t, "11130341"), "ACUMULADO"), 1.24);
    EXPECT_EQ(num(t, seq(t, 3), "ACUMULADO"), 2.47); // not 2.46956 rounded
}

TEST_F(Quadro1, AllNullSumsReadAsZero)
{
    // An empty string stores null. With no debit at all for the code, the net of credit and debit
    // is null and reads as zero, so the 800.00 does not show, though the row does. The other
    // collection lines write "0.00" to stay out of this case.
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 1, 5), 1, "", "800.00"}}); // every DEBIT null
    const mem::MemTable t = gera();
    EXPECT_EQ(num(t, detalhe(t, "11130311"), "ACUMULADO"), 0.0);
}

TEST_F(Quadro1, EmptyJournalGivesHeadingsWithZeroSubtotals)
{
    const mem::MemTable t = gera();
    EXPECT_EQ(t.rowCount(), 9); // the nine heading and subtotal rows
    EXPECT_EQ(num(t, seq(t, 50), "ACUMULADO"), 0.0);
    // With no journal line there is no last month to compare, and the period is refused.
    EXPECT_EQ(RecusaDoPeriodo(consulta, QDate(2020, 1, 31), 2020), MensagemPeriodoRecusado);
}

// The only line is dated 5 March: inside the first period, outside the second. After clear() the
// table can be filled again, and the February run leaves just the nine fixed rows.
TEST_F(Quadro1, SecondRunIntoEmptiedTableReusesDefinitions)
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 5), 1, "0.00", "10.00"}});
    mem::MemTable t;
    ContextoExecucao marco(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1));
    TEnsinoQ1::GeraQuadro(t, marco);
    t.clear();
    ContextoExecucao fevereiro(consulta, ParametrosExecucao::para(QDate(2020, 2, 29), 1));
    TEnsinoQ1::GeraQuadro(t, fevereiro);
    EXPECT_EQ(t.locate("QUADRO;RECEITA", {1, "11130311"}), -1);
    EXPECT_EQ(t.rowCount(), 9);
}

// Months are compared, of the last line of the fiscal year: a stray line of another year neither
// refuses nor allows a period, and an end outside the year is refused by its own message.
TEST_F(Quadro1, PeriodCheckComparesMonthsOfTheFiscalYearsLines)
{
    struct Caso
    {
        std::vector<QDate> linhas;
        QDate fim;
        QString recusa;
    };
    // Shared by a case and by the literal check at the end, so the wording is verified once in
    // full.
    const QString foraDe1999 = MensagemForaDoExercicio(QDate(1999, 3, 31), 2024);
    // An empty recusa means the period is accepted. A last line on 10 March accepts 31 March
    // because days are ignored, while one on 31 March does not accept 30 April.
    const Caso casos[] = {
        {{QDate(2024, 3, 10)}, QDate(2024, 3, 31), {}},
        {{QDate(2024, 3, 31)}, QDate(2024, 4, 30), MensagemPeriodoRecusado},
        {{QDate(2023, 12, 15)}, QDate(2024, 3, 31), MensagemPeriodoRecusado}, // no line of 2024
        {{QDate(2024, 3, 10), QDate(2025, 1, 1)}, QDate(2024, 3, 31), {}},    // the stray line refuses nothing
        {{QDate(2024, 3, 10), QDate(2025, 1, 1)}, QDate(2024, 12, 31), MensagemPeriodoRecusado}, // nor allows
        {{QDate(2024, 3, 10)}, QDate(1999, 3, 31), foraDe1999},
        {{QDate(2024, 3, 10)}, QDate(2031, 12, 31), MensagemForaDoExercicio(QDate(2031, 12, 31), 2024)},
    };
    for (const Caso &c : casos) {
        // Each case defines the whole journal; a line left from an earlier one could change which
        // month is the last.
        db.run("DELETE FROM CONDIA_TCE");
        std::vector<Lancamento> linhas;
        for (const QDate &d : c.linhas)
            linhas.push_back({"621200000", "1", d, 1, "1.00", ""});
        insereLancamentos(db, linhas);
        EXPECT_EQ(RecusaDoPeriodo(consulta, c.fim, 2024), c.recusa) << c.fim.toString().toStdString();
    }
    EXPECT_EQ(foraDe1999, "A data final 31/03/1999 está fora do exercício de 2024: informe uma data entre 01/01/2024 "
                          "e 31/12/2024.");
    EXPECT_TRUE(MensagemPeriodoRecusado.startsWith("A data final informada para calculo do relatório"));
    EXPECT_EQ(MensagemPeriodoRecusado.count('\r'), 2);
}

// Rows of this table have no heading to lean on: one is identified by source, earmark group,
// earmark code and revenue code together, and combinacao() needs all four.
class Quadro2 : public QuadroFixture
{
protected:
    // Unlike the Quadro1 helper, this one does not rebuild revenue codes first. The descriptions
    // checked here come from FONGRUPO and VINCODIGO.
    mem::MemTable gera(const QString &tipo = "O", int escala = 1)
    {
        ContextoExecucao execucao(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), escala));
        mem::MemTable t;
        TEnsinoQ2::GeraQuadro(t, tipo, execucao);
        return t;
    }
    int combinacao(const mem::MemTable &t, const char *fon, const char *grupo, const char *cod, const char *codre)
    {
        return linha(t, "QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE", {1, fon, grupo, cod, codre});
    }
    static Lancamento l(const char *balco, const char *codre, const char *fon, const char *grupo, const char *debit,
                        const char *credi)
    {
        Lancamento x{balco, codre, QDate(2020, 2, 1), 1, debit, credi};
        x.fongrupo = fon;
        x.vingrupo = grupo;
        // Fixed for all lines; together with earmark 300 it is the key of the VINCODIGO row that
        // supplies the name in the first test.
        x.vincodigo = "001";
        return x;
    }
};

// Each line varies source, earmark, revenue code or account, and either lands in a section or must
// leave no row. The closing row count of five also catches a combination that no lookup asks for.
TEST_F(Quadro2, SourceEarmarkAndCodeRules)
{
    db.run("INSERT INTO FONGRUPO VALUES ('02', 'Transferências e Convênios Estaduais');"
           "INSERT INTO VINCODIGO VALUES ('300', '001', 'Saúde - Geral')");
    insereLancamentos(db, {
        l("521110101", "17180311", "02", "300", "1000.00", "0.00"),   // listed code, source 02: forecast
        l("621200000", "17180311", "02", "300", "0.00", "600.00"),
        l("621200000", "13210011", "02", "300", "0.00", "70.00"), // investment income: section 2 only
        l("621200000", "17180311", "02", "310", "0.00", "80.00"), // earmark 310 collected: nowhere
        l("521110101", "17180311", "05", "310", "500.00", "0.00"),    // ... but its forecast counts
        l("621200000", "19990000", "01", "300", "0.00", "90.00"), // source 01: no forecast
        l("621200000", "19990000", "", "300", "0.00", "95.00"),   // null source: neither section
        l("621390000", "19990001", "01", "300", "0.00", "40.00"), // deduction only
        l("621200000", "19990002", "06", "300", "0.00", "11.00"), // source 06 excluded
    });
    const mem::MemTable t = gera();

    // Forecast and collection share the four keys and meet in one row. The forecast account
    // 521110101 feeds both the initial and the updated column.
    const int a = combinacao(t, "02", "300", "001", "17180311");
    EXPECT_EQ(t.value(a, "SEQ").toInt(), 1);
    EXPECT_EQ(t.value(a, "TITULO").toString(), "RECEITAS VINCULADAS");
    EXPECT_EQ(t.value(a, "FONGRUPODESC").toString(), "Transferências e Convênios Estaduais");
    EXPECT_EQ(t.value(a, "VINCODIGONOME").toString(), "Saúde - Geral");
    EXPECT_EQ(num(t, a, "PREV_INICIAL"), 1000.00);
    EXPECT_EQ(num(t, a, "PREV_ATUAL"), 1000.00);
    EXPECT_EQ(num(t, a, "ACUMULADO"), 600.00);

    const int b = combinacao(t, "02", "300", "001", "13210011");
    EXPECT_EQ(t.value(b, "SEQ").toInt(), 2);
    EXPECT_EQ(t.value(b, "TITULO").toString(), "APLICAÇÕES FINANCEIRAS");
    EXPECT_EQ(num(t, b, "ACUMULADO"), 70.00);

    // The row exists through its forecast alone; the same earmark 310 with only a collection,
    // checked next, gives no row.
    EXPECT_EQ(num(t, combinacao(t, "05", "310", "001", "17180311"), "ACUMULADO"), 0.0);
    EXPECT_EQ(t.locate("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE", {1, "02", "310", "001", "17180311"}), -1);
    const int c = combinacao(t, "01", "300", "001", "19990000");
    EXPECT_EQ(num(t, c, "PREV_INICIAL"), 0.0);
    EXPECT_EQ(num(t, c, "ACUMULADO"), 90.00);
    EXPECT_EQ(t.locate("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE", {1, "", "300", "001", "19990000"}), -1);
    // As in the first table, a lone deduction creates a row with a negative amount.
    EXPECT_EQ(num(t, combinacao(t, "01", "300", "001", "19990001"), "ACUMULADO"), -40.00);
    EXPECT_EQ(t.locate("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE", {1, "06", "300", "001", "19990002"}), -1);
    EXPECT_EQ(t.rowCount(), 5);
}

// Runs the generator with both parameter values over the same journal and compares every cell as
// text, so a difference in content, order or row count shows up.
TEST_F(Quadro2, ParameterDoesNotChangeTheResultAndRowsFollowTheIndex)
{
    // Posted out of order on purpose: the expected order is section first, then source.
    insereLancamentos(db, {
        l("621200000", "17180311", "05", "300", "0.00", "1.00"),
        l("621200000", "13210011", "02", "300", "0.00", "2.00"),
        l("621200000", "17180311", "02", "300", "0.00", "3.00"),
    });
    auto dump = [](const mem::MemTable &t) {
        QStringList linhas;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList v;
            for (int c = 0; c < int(t.columns().size()); ++c)
                v << t.value(r, c).toString();
            linhas << v.join('|');
        }
        return linhas;
    };
    const QStringList o = dump(gera("O"));
    EXPECT_EQ(o, dump(gera("C")));
    ASSERT_EQ(o.size(), 3);
    EXPECT_TRUE(o[0].startsWith("1|1|RECEITAS VINCULADAS|02|"));
    EXPECT_TRUE(o[1].startsWith("1|1|RECEITAS VINCULADAS|05|"));
    // The investment row has source 02 but comes after source 05 of section 1, so the section
    // outranks the source in the sort.
    EXPECT_TRUE(o[2].startsWith("1|2|"));
}

// Source 01 with earmark 100 selects nothing, and the result is an empty table, not a set of zero
// headings.
TEST_F(Quadro2, NoEarmarkedMovementLeavesTheTableEmpty)
{
    insereLancamentos(db, {l("621200000", "11130311", "01", "100", "0.00", "5.00")});
    EXPECT_EQ(gera().rowCount(), 0);
}

} // namespace
