/*
 * Posts revenue and expense lines to a temporary journal, has TEnsinoQ5 fill three tables from
 * them, and compares the cells with amounts worked out by hand. Revenue lines feed tables a and b,
 * the bases and the 15% minimum, and expense lines feed c, whose percentages divide by those
 * bases. roda() is the usual path: it builds an execution context, empties the tables and fills
 * all three in one call. The context outlives that call, so a test can regenerate c alone and see
 * which base it uses.
 */
#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"

#include <QStringList>

namespace {

// GoogleTest builds a new fixture for each TEST_F, so database, tables and context start afresh.
// Inside one test they persist, which is why roda() clears the tables and a looping test empties
// the journal itself.
class Quadro5 : public QuadroFixture
{
protected:
    // despesa() refers to this row through fichaDes = 1 and repeats its '10' and '301' on the
    // line, so the values must be changed together.
    Quadro5() { db.run("INSERT INTO DESDIS VALUES (1, '10', '301', NULL, '90')"); }

    // Forecasts sit on the debit side and collections, in the next helper, on the credit side; the
    // unused side is "0.00".
    static Lancamento previsto(const char *codre, const char *valor)
    {
        return {"521110101", codre, QDate(2020, 1, 2), 1, valor, "0.00"};
    }
    static Lancamento arrecadado(const char *codre, const char *valor, const QDate &data = QDate(2020, 2, 1))
    {
        return {"621200000", codre, data, 1, "0.00", valor};
    }
    // The revenue code stays empty: an expense line is told apart by catec, fon and vin.
    // Appropriations pass their amount as debit, the expense stages as credit.
    static Lancamento despesa(const char *balco, const char *catec, const char *fon, const char *vin, const char *debit,
                              const char *credi)
    {
        Lancamento x{balco, "", QDate(2020, 2, 1), 1, debit, credi, fon, vin, "001", "10", "301", catec};
        x.fichaDes = 1;
        return x;
    }
    // One Quadro 3 line: its updated appropriation, and v committed three times, of which v is
    // liquidated twice and paid once (committed 3v, liquidated 2v, paid v).
    static void linhaDespesa(std::vector<Lancamento> &linhas, const char *catec, const char *fon, const char *vin,
                             const char *dotacao, const char *v)
    {
        // An empty string posts no appropriation at all, so a case can carry expenses alone.
        if (*dotacao)
            linhas.push_back(despesa("522120101", catec, fon, vin, dotacao, "0.00"));
        // All three accounts count as committed, two of them as liquidated and one as paid. With v
        // = 100.00 that gives 300.00, 200.00 and 100.00, so a swapped column cannot go unnoticed.
        for (const char *conta : {"622130100", "622130300", "622130400"})
            linhas.push_back(despesa(conta, catec, fon, vin, "0.00", v));
    }

    void roda(int escala = 1, const QDate &fim = QDate(2020, 3, 31))
    {
        // Replacing the context destroys the previous one; a reference taken from *execucao must
        // not be kept across a call to roda().
        execucao.emplace(consulta, ParametrosExecucao::para(fim, escala));
        for (mem::MemTable *t : {&a, &b, &c})
            t->clear();
        TEnsinoQ5::GeraQuadro(a, b, c, *execucao);
    }

    // Forecast base 1000000.01, collected base 250000.00.
    void receitas()
    {
        insereLancamentos(db, {
                                  previsto("11130311", "600000.00"),
                                  arrecadado("11130311", "150000.00"),
                                  arrecadado("11130311", "88888.88", QDate(2020, 4, 2)), // after the end of the period
                                  previsto("17180121", "300000.00"),
                                  arrecadado("17180121", "70000.00"),
                                  previsto("17280111", "100000.01"),
                                  arrecadado("17280111", "30000.00"),
                              });
    }

    // QVariant instead of double lets {} mean a missing value, which is different from an expected
    // 0.0.
    struct Despesas
    {
        QVariant empenhado, empenhadoPer, liquidado, liquidadoPer, pago, pagoPer;
    };
    static void confere(const mem::MemTable &t, int r, const Despesas &d)
    {
        const char *colunas[] = {"EMPENHADO", "EMPENHADO_PER", "LIQUIDADO", "LIQUIDADO_PER", "PAGO", "PAGO_PER"};
        const QVariant esperados[] = {d.empenhado, d.empenhadoPer, d.liquidado, d.liquidadoPer, d.pago, d.pagoPer};
        for (size_t i = 0; i < std::size(colunas); ++i) {
            // Null is tested on the raw cell because num() first converts it to money, and the
            // comparison would then be about an amount.
            if (esperados[i].isNull())
                EXPECT_TRUE(t.value(r, colunas[i]).isNull()) << "row " << r << " " << colunas[i];
            else
                EXPECT_EQ(num(t, r, colunas[i]), esperados[i].toDouble()) << "row " << r << " " << colunas[i];
        }
    }

    mem::MemTable a, b, c;
    std::optional<ContextoExecucao> execucao; // of the last run
};

// Each base is the sum of its column in a: three own and transferred tax rows, of which the two
// transfer rows share ORDEM 2 and differ by title only. The minimum in b is 15% of each base,
// rounded to cents.
TEST_F(Quadro5, BaseOfCalculationAndConstitutionalMinimum)
{
    receitas();
    roda();

    struct Linha
    {
        int ordem;
        const char *titulo;
        double previsao, arrecadacao;
    };
    const Linha linhas[] = {
        {1, "Próprias", 600000.00, 150000.00},
        {2, "Transferências da União", 300000.00, 70000.00},
        {2, "Transferências do Estado", 100000.01, 30000.00},
    };
    ASSERT_EQ(a.rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(a.value(r, "ORDEM").toInt(), linhas[r].ordem);
        EXPECT_EQ(a.value(r, "GRUPO").toString(), QStringLiteral("RECEITAS DE IMPOSTOS"));
        EXPECT_EQ(a.value(r, "SUBGRUPO").toString(), QStringLiteral("RECEITAS"));
        EXPECT_EQ(a.value(r, "TITULO").toString(), QString::fromUtf8(linhas[r].titulo));
        EXPECT_EQ(num(a, r, "VALOR1"), linhas[r].previsao);
        EXPECT_EQ(num(a, r, "VALOR2"), linhas[r].arrecadacao);
    }

    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.value(0, "ORDEM").toInt(), 1);
    EXPECT_EQ(b.value(0, "GRUPO").toString(), QStringLiteral("APLICAÇÃO MÍNIMA CONSTITUCIONAL"));
    EXPECT_EQ(b.value(0, "COLUNA1").toString(), QStringLiteral("Para o Exercício (Prev. Atualizada)"));
    EXPECT_EQ(b.value(0, "COLUNA2").toString(), QStringLiteral("Até o Período (Arrecadação)"));
    EXPECT_EQ(num(b, 0, "VALOR1"), 150000.00); // 150000.0015
    // 15% of 250000.00. Had the April collection of 88888.88 been counted, this would be 50833.33.
    EXPECT_EQ(num(b, 0, "VALOR2"), 37500.00);
}

// The cases sit on the edges of the category, source and earmark filters. One line may feed
// several rows: 3.1.90.01.07 counts as expense in row 1 and is taken off again through row 2.
TEST_F(Quadro5, ApplicationSumsTheFilteredExpenseLines)
{
    receitas();
    struct Caso
    {
        const char *catec, *fon, *vin, *dotacao, *v;
    };
    // Which row takes each line is in the comment: D = appropriation of row 1, 1 = expenses of
    // row 1, 2 = retirement deduction, 3 = pension deduction.
    const Caso casos[] = {
        {"3.3.90.30.00", "01", "310", "100000.00", "10000.00"}, // D 1
        {"3.1.90.01.07", "01", "310", "5000.00", "1000.00"},    // 1 2: deducted again
        {"3.1.90.03.01", "03", "310", "4000.00", "700.00"},     // 1 3
        {"3.1.90.91.15", "04", "300", "", "100.00"},            // 1 2: listed exactly
        {"3.1.90.91.151", "01", "310", "", "50.00"},            // 1: longer than the listed code
        {"3.1.90.91.091", "01", "310", "", "30.00"},            // 1 2: listed as a prefix
        {"3.1.91.13.10", "01", "310", "800.00", "20.00"},       // D 1 2: modality 91 allowed under 3.1.91.13
        {"3.1.91.92.06", "01", "310", "600.00", "10.00"},       // 2: other modality 91 only deducted
        {"3.1.91.91.10", "01", "310", "", "5.00"},              // 3
        {"3.1.90.05.27", "01", "310", "", "3.00"},              // 1 3
        {"3.3.90.30.00", "02", "310", "999.00", "999.00"},      // source group 02: nowhere
        {"3.3.90.30.00", "01", "311", "2000.00", "333.00"},     // D: earmark 311 left out of expenses
        {"3.3.90.30.00", "01", "400", "1500.00", "66.00"},      // D: earmark outside group 3
        {"3.3.71.30.00", "01", "310", "300.00", "44.00"},       // modality 71: nowhere
    };
    std::vector<Lancamento> linhas;
    for (const Caso &k : casos)
        linhaDespesa(linhas, k.catec, k.fon, k.vin, k.dotacao, k.v);
    // Matches row 1 in everything but its date, so only the end of the period keeps its 5000.00
    // out of the commitments.
    Lancamento depoisDoFim = despesa("622130100", "3.3.90.30.00", "01", "310", "0.00", "5000.00");
    depoisDoFim.data = QDate(2020, 4, 5);
    linhas.push_back(depoisDoFim);
    insereLancamentos(db, linhas);
    roda();

    // v: row 1 11903.00, row 2 1160.00, row 3 708.00; bases 1000000.01 and 250000.00.
    ASSERT_EQ(c.rowCount(), 4);
    // The D cases add up to 100000.00 + 800.00 + 2000.00 + 1500.00. Earmarks 311 and 400 count
    // here though their expenses do not, so the two filters differ.
    EXPECT_EQ(num(c, 0, "DOTACAO"), 104300.00);
    // Appropriation divides by the forecast base, whereas the expense columns divide by the
    // collected one: 35709.00 / 250000.00 is 14.28%.
    EXPECT_EQ(num(c, 0, "DOTACAO_PER"), 10.43);
    confere(c, 0, {35709.00, 14.28, 23806.00, 9.52, 11903.00, 4.76});
    confere(c, 1, {3480.00, 1.39, 2320.00, 0.93, 1160.00, 0.46});
    confere(c, 2, {2124.00, 0.85, 1416.00, 0.57, 708.00, 0.28});
    // Row 1 less both deductions: 35709.00 - 3480.00 - 2124.00. The percentage comes from the net
    // amount, not from the percentages above: 20070.00 / 250000.00 gives 8.03, while 9.52 - 0.93 -
    // 0.57 would give 8.02.
    confere(c, 3, {30105.00, 12.04, 20070.00, 8.03, 10035.00, 4.01});

    struct Linha
    {
        int ordem;
        const char *subgrupo, *titulo;
    };
    const Linha textos[] = {
        {1, "DESPESAS", "DESP. TOTAL C/ REC. PRÓPRIOS"},
        {2, "DEDUÇÕES", "(-) Despesas com Aposentadoras - (3190.01)"},
        {2, "DEDUÇÕES", "(-) Despesas com Pensões - (3190.03)"},
        {2, "DESPESA LÍQUIDA", "DESPESA LÍQUIDA DA SAÚDE"},
    };
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(c.value(r, "QUADRO").toInt(), 5);
        EXPECT_EQ(c.value(r, "ORDEM").toInt(), textos[r].ordem);
        EXPECT_EQ(c.value(r, "GRUPO").toString(), QStringLiteral("APURAÇÃO DA APLICAÇÃO"));
        EXPECT_EQ(c.value(r, "SUBGRUPO").toString(), QString::fromUtf8(textos[r].subgrupo));
        EXPECT_EQ(c.value(r, "TITULO").toString(), QString::fromUtf8(textos[r].titulo));
        // Only the total row has an appropriation; the deduction and net rows must hold null
        // there, not zero.
        if (r > 0) {
            EXPECT_TRUE(c.value(r, "DOTACAO").isNull());
            EXPECT_TRUE(c.value(r, "DOTACAO_PER").isNull());
        }
    }
}

TEST_F(Quadro5, PercentagesOfTheBaseInEitherScale)
{
    struct Caso
    {
        int escala;
        const char *receita, *dotacao, *empenho;
        double minimo, dotacaoVal, empenhoVal, percentual;
    };
    // The last case shows that amounts are rounded to the scale before use: 0.62 / 1.23 is 50.41%,
    // and 15% of 1.23 is 0.18, where the unrounded 1.234 would give 0.19.
    const Caso casos[] = {
        {1, "250000.00", "40000.00", "40000.00", 37500.00, 40000.00, 40000.00, 16.00},
        {1000, "250000.00", "40000.00", "40000.00", 37.50, 40.00, 40.00, 16.00},
        {1, "3.00", "1.00", "1.00", 0.45, 1.00, 1.00, 33.33},
        {1, "300.00", "200.00", "200.00", 45.00, 200.00, 200.00, 66.67},
        // In thousands the base is 1.23 and the expense 0.62: the same share up to rounding.
        {1, "1234.00", "617.00", "617.00", 185.10, 617.00, 617.00, 50.00},
        {1000, "1234.00", "617.00", "617.00", 0.18, 0.62, 0.62, 50.41},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.receita) + " / " + std::to_string(k.escala));
        // The database lasts for the whole test, so lines of the previous case would otherwise add
        // to this one.
        db.run("DELETE FROM CONDIA_TCE");
        // Forecast and collection alike, so both bases are the same.
        insereLancamentos(db, {previsto("11130311", k.receita), arrecadado("11130311", k.receita),
                               despesa("522120101", "3.3.90.30.00", "01", "310", k.dotacao, "0.00"),
                               despesa("622130100", "3.3.90.30.00", "01", "310", "0.00", k.empenho)});
        roda(k.escala);
        EXPECT_EQ(num(b, 0, "VALOR1"), k.minimo);
        EXPECT_EQ(num(b, 0, "VALOR2"), k.minimo);
        EXPECT_EQ(num(c, 0, "DOTACAO"), k.dotacaoVal);
        EXPECT_EQ(num(c, 0, "DOTACAO_PER"), k.percentual);
        // Only account 622130100 is posted, so nothing is liquidated or paid. With a nonzero base
        // those percentages are 0.0, not null.
        confere(c, 0, {k.empenhoVal, k.percentual, 0.0, 0.0, 0.0, 0.0});
        confere(c, 3, {k.empenhoVal, k.percentual, 0.0, 0.0, 0.0, 0.0});
    }
}

// Without revenue both bases are zero and no share can be computed: percentages become null while
// the amounts stay.
TEST_F(Quadro5, ZeroBaseLeavesEveryPercentageMissing)
{
    std::vector<Lancamento> linhas;
    linhaDespesa(linhas, "3.3.90.30.00", "01", "310", "500.00", "100.00");
    linhaDespesa(linhas, "3.1.90.01.07", "01", "310", "", "10.00");
    insereLancamentos(db, linhas);
    roda();

    for (int r = 0; r < a.rowCount(); ++r) {
        EXPECT_EQ(num(a, r, "VALOR1"), 0.0);
        EXPECT_EQ(num(a, r, "VALOR2"), 0.0);
    }
    EXPECT_EQ(num(b, 0, "VALOR1"), 0.0);
    // The minimum itself is a product, not a quotient, so a zero base yields a real zero here.
    EXPECT_FALSE(b.value(0, "VALOR2").isNull());
    EXPECT_EQ(num(b, 0, "VALOR2"), 0.0);

    EXPECT_EQ(num(c, 0, "DOTACAO"), 500.00);
    EXPECT_TRUE(c.value(0, "DOTACAO_PER").isNull());
    confere(c, 0, {330.00, {}, 220.00, {}, 110.00, {}});
    confere(c, 1, {30.00, {}, 20.00, {}, 10.00, {}});
    confere(c, 2, {0.0, {}, 0.0, {}, 0.0, {}});
    // Net of the retirement line: 330.00 - 30.00 committed, 220.00 - 20.00 liquidated, 110.00 -
    // 10.00 paid.
    confere(c, 3, {300.00, {}, 200.00, {}, 100.00, {}});
}

// Fixes the order of calls: a full run sets the bases, and GeraQuadroC alone reuses them without
// reading revenue again.
TEST_F(Quadro5, ApplicationDividesByTheBasesOfTheLastMinimumRun)
{
    insereLancamentos(db, {arrecadado("11130311", "100000.00"),
                           despesa("622130100", "3.3.90.30.00", "01", "310", "0.00", "10000.00")});
    roda();
    EXPECT_EQ(num(c, 0, "EMPENHADO_PER"), 10.00);

    // More revenue, but no new minimum run: the application still divides by the old base.
    insereLancamentos(db, {arrecadado("11130311", "100000.00")});
    c.clear();
    TEnsinoQ5::GeraQuadroC(c, *execucao);
    EXPECT_EQ(num(c, 0, "EMPENHADO_PER"), 10.00);

    // The full run sees both collections, so the base doubles to 200000.00 and 10000.00 falls from
    // 10% to 5%.
    roda();
    EXPECT_EQ(num(c, 0, "EMPENHADO_PER"), 5.00);
}

} // namespace
