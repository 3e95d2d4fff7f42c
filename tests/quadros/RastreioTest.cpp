/*
 * Checks that an amount in a generated table can be traced back to the journal lines that make it
 * up. A test inserts journal lines, generates the table from them, then asks Rastreia for the
 * lines behind a cell and compares their sum with that cell. For detail rows the listed lines are
 * also compared with those found by running the statements of the Quadro's description again,
 * narrowed by a key written here. The shared fixture holds the parameters and these comparisons,
 * and one derived fixture per Quadro supplies the journal, the generator and, where lines are
 * compared, the key. Data must be inserted and parameters set before the table is generated.
 */
#include "DinheiroTeste.h"
#include "ErroRastreio.h"
#include "EtapasExecucao.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "ContextoExecucao.h"
#include "DescricaoQuadro.h"
#include "QuadroFixture.h"
#include "RastreioQuadro.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Amounts are compared as whole cents, so equality is exact and no floating-point rounding enters
// the checks.
qint64 centavos(Dinheiro v)
{
    return v.centavos();
}

// Takes a table cell or a database value alike, so both sides of a comparison go through the same
// conversion.
qint64 centavos(const QVariant &v)
{
    return Dinheiro::deValor(v).centavos();
}

// A journal line as the trace lists it and as a statement reads it, for comparing the two.
QString assinatura(const QVariant &balco, const QVariant &codre, const QVariant &data, const QVariant &debito,
                   const QVariant &credito)
{
    // A null amount becomes "-" and a zero becomes "0", so a listing that turned a null debit into
    // zero would not match the statement's line.
    const auto dinheiro = [](const QVariant &v) { return v.isNull() ? QStringLiteral("-") : QString::number(centavos(v)); };
    // The statement may give the date as a QDateTime while the trace lists it as text such as
    // 2020-01-02T00:00:00. Formatting the former to the same pattern lets the two signatures be
    // equal.
    const QString d = data.typeId() == QMetaType::QDateTime ? data.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                                             : data.toString();
    return QStringList{balco.toString(), codre.toString(), d, dinheiro(debito), dinheiro(credito)}.join(u'|');
}

// The key of a result row as a condition on the journal, written here from what each Quadro's rows
// mean, independently of the trace.
using ChaveSql = std::function<QString(const mem::MemTable &, int)>;

// Quotes a cell's text for SQL, doubling inner quotes: D'água becomes 'D''água'. A null cell gives
// '', which is why the keys of Quadros 2 and 3 wrap their columns in COALESCE(..., '').
QString literal(const QVariant &v)
{
    return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Base of the fixtures below. It knows nothing of a particular Quadro's keys: a derived fixture
// passes its description and key function to confereTodas.
class Rastreio : public QuadroFixture
{
protected:
    // The end date is 31 March 2020, so the April lines in the journals below must stay out of the
    // tables and the traces. The member is not const because a test may change it, as the one in
    // thousands does, before calling gera().
    ParametrosExecucao parametros = ParametrosExecucao::para(QDate(2020, 3, 31), 1);

    // Traces a single cell. The row range is half-open, so linha and linha + 1 select one row;
    // tests that trace a sum over several rows call Rastreia directly with a wider range.
    ResultadoRastreio rastreia(int quadro, const std::map<QString, const mem::MemTable *> &tabelas,
                               const QString &tabela, int linha, const QString &coluna)
    {
        return Rastreia(quadro, parametros, tabelas, {tabela, linha, linha + 1, coluna}, consulta, db.attachment());
    }

    // Reduces a trace to signatures in a multiset: the order of the lines does not matter, but a
    // line listed twice differs from a line listed once.
    static std::multiset<QString> linhasListadas(const mem::MemTable &l)
    {
        std::multiset<QString> s;
        for (int r = 0; r < l.rowCount(); ++r)
            s.insert(assinatura(l.value(r, "BALCO"), l.value(r, "CODRE"), l.value(r, "DATAE"), l.value(r, "DEBIT"),
                                l.value(r, "CREDI")));
        return s;
    }

    // The lines the passes of the cell's column count for the row's key: each pass's statement with the
    // key added (the first pass only in the row's own section).
    std::multiset<QString> linhasContadas(const DescricaoQuadro &descricao, const mem::MemTable &t, int r,
                                          const QString &coluna, const ChaveSql &chave)
    {
        // A multiset again, because a line reached by two passes, or twice through a join, is
        // counted twice and must then be listed twice.
        std::multiset<QString> s;
        // The row's own QUADRO and SEQ tell which sections of the description can have contributed
        // to it.
        const int quadro = t.value(r, "QUADRO").toInt(), seq = t.value(r, "SEQ").toInt();
        fb::Transaction tr(db.attachment());
        for (const EtapaQuadro &e : descricao.etapas)
            for (const Passo &p : e.passos) {
                // A pass in mode Acrescenta counts for this row just when its section has the
                // row's SEQ. A pass in another mode is tried in each section of the same QUADRO,
                // since it may add to a row that an earlier section created.
                if (p.colunaDestino != coluna || e.secao.quadro != quadro ||
                    (p.modo == ModoPasso::Acrescenta && e.secao.seq != seq))
                    continue;
                // The key is joined on with AND, so the pass's text must already hold its WHERE,
                // and an OR at its top level would escape the key. The aliases D and E used by the
                // key of Quadro 3 have to come from the pass's joins; P is the journal.
                const fb::ResultSet rs =
                    fb::query(tr, QStringLiteral("SELECT P.BALCO, P.CODRE, P.DATAE, P.DEBIT, P.CREDI FROM CONDIA_TCE P ") +
                                      p.cabeca->juncoes + p.condicao.texto() + QStringLiteral(" AND ") + chave(t, r));
                // The positions follow the SELECT list above and must keep the argument order of
                // assinatura.
                for (const fb::Row &l : rs.rows)
                    s.insert(assinatura(l[0], l[1], l[2], l[3], l[4]));
            }
        return s;
    }

    // Every amount cell with a value: the lines' sum is the cell, to the cent; for the cells of
    // detail rows in `detalhes`, the lines listed are those the statements count.
    void confereTodas(int quadro, const std::map<QString, const mem::MemTable *> &tabelas,
                      const std::function<bool(const QString &, int)> &detalhe = {},
                      const DescricaoQuadro &descricao = {}, const ChaveSql &chave = {})
    {
        // Counts the cells checked, so that the test fails if the tables come out empty and the
        // loops check nothing.
        int celulas = 0;
        for (const auto &[nome, t] : tabelas) {
            // The trace of a cdsQ5B cell reports the cdsQ5A total behind it, not the cell's own
            // 15%, so the equality with the cell below would not hold. The Quadro 5 test checks
            // that table separately.
            if (nome == QLatin1String("cdsQ5B"))
                continue;
            for (const mem::ColumnDef &c : t->columns()) {
                // Columns ending in _PER are skipped although they are typed as Money, since they
                // are not checked as sums of journal lines.
                if (c.type != mem::ColumnType::Money || c.name.endsWith(QLatin1String("_PER")))
                    continue;
                for (int r = 0; r < t->rowCount(); ++r) {
                    // A cell without an amount has no figure to trace.
                    // TitlesTextsAndMissingRowsAreRefused expects such a request to throw.
                    if (t->value(r, c.name).isNull())
                        continue;
                    const ResultadoRastreio res = rastreia(quadro, tabelas, nome, r, c.name);
                    ++celulas;
                    // Two separate checks: valor is the figure the trace believes it is explaining
                    // and must be the cell, while total is the sum of the lines it lists and must
                    // reach that figure.
                    EXPECT_EQ(centavos(res.valor), centavos(t->value(r, c.name)));
                    EXPECT_EQ(centavos(res.total), centavos(res.valor))
                        << nome.toStdString() << " linha " << r + 1 << ' ' << c.name.toStdString();
                    // An empty detalhe skips the comparison line by line, and descricao and chave
                    // are then not used. A caller that passes detalhe must pass chave too, because
                    // calling an empty std::function throws.
                    if (detalhe && detalhe(nome, r))
                        EXPECT_EQ(linhasListadas(res.lancamentos), linhasContadas(descricao, *t, r, c.name, chave))
                            << nome.toStdString() << " linha " << r + 1 << ' ' << c.name.toStdString();
                }
            }
        }
        EXPECT_GT(celulas, 0);
    }
};

// ---------------------------------------------------------------- Quadro 1

class RastreioQuadro1 : public Rastreio
{
protected:
    // Generates the table from what the database holds at this moment, so insereDiario must run
    // first. The revenue codes are updated before the generation, as the RECTAB names inserted by
    // the test take part in it.
    mem::MemTable gera()
    {
        AtualizaCodigosReceita(consulta);
        ContextoExecucao contexto(consulta, parametros);
        mem::MemTable t;
        TEnsinoQ1::GeraQuadro(t, contexto);
        return t;
    }
    // One journal for the tests of this Quadro, with lines that count next to lines that differ in
    // a single respect and must not. Changing an amount here changes the literals expected further
    // down, such as 9750, 1984.50 and -300.
    void insereDiario()
    {
        // Two names rebuild to the code 171806: the statements split its groups by name, the Quadro
        // keeps one row whose amounts count each line once.
        db.run("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.06.00.00', 'Transferências do SUS');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718-06-00-00', 'SUS, outro nome')");
        // Each row gives account, revenue code, date, IE, debit and credit. An empty string as an
        // amount is stored as null, which is not the same as "0.00": it decides whether a group's
        // sum is null.
        insereLancamentos(db, {
            {"521110101", "11130311", QDate(2020, 1, 2), 1, "10000.00", "0.00"},
            {"521110101", "11130311", QDate(2020, 1, 3), 1, "0.00", "250.00"},
            {"521210101", "11130311", QDate(2020, 1, 2), 1, "500.00", "0.00"},     // updated forecast only
            {"521120101", "11130311", QDate(2020, 1, 2), 1, "999.00", "0.00"},     // excluded forecast account
            {"521210301", "11130311", QDate(2020, 1, 2), 1, "777.00", "0.00"},     // excluded from section 4
            {"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "2000.00"},
            {"621200000", "11130311", QDate(2020, 2, 12), 1, "15.50", "0.00"},     // a debit on the collected account
            {"621320000", "11130311", QDate(2020, 2, 11), 1, "0.00", "300.00"},    // deduction
            {"621200000", "11130311", QDate(2020, 4, 1), 1, "0.00", "50.00"},      // after the end date
            {"621200000", "11130311", QDate(2020, 3, 31), 33, "0.00", "60.00"},    // IE above 32
            {"621390000", "11180231", QDate(2020, 3, 1), 1, "0.00", "150.00"},     // only a deduction
            {"621200000", "11130341", QDate(2020, 3, 2), 1, "", "123.45"},         // every debit null: counts 0
            {"621200000", "11130341", QDate(2020, 3, 3), 1, "", "76.55"},
            {"621200000", "11130313", QDate(2020, 1, 5), 1, "0.00", "400.00"},     // exact pattern of section 11
            {"621200000", "111303139", QDate(2020, 1, 5), 1, "0.00", "999.00"},    // longer: counts nowhere
            {"621200000", "1113031201", QDate(2020, 1, 6), 1, "0.00", "1234.56"},  // prefix pattern of section 21
            {"521110101", "171806", QDate(2020, 1, 7), 1, "8000.00", "0.00"},
            {"521210301", "171806", QDate(2020, 1, 7), 1, "777.00", "0.00"},       // section 32 takes it updated
            {"621200000", "171806", QDate(2020, 1, 8), 1, "0.00", "5000.00"},
            {"621320000", "171806", QDate(2020, 1, 9), 1, "0.00", "40.00"},        // subtracted once, not per name
            {"621200000", "17280111", QDate(2020, 1, 5), 1, "0.00", "3000.00"},
            {"621200000", "172801119", QDate(2020, 1, 5), 1, "0.00", "10.00"},     // collected takes the exact code
            {"621320000", "172801119", QDate(2020, 1, 5), 1, "0.00", "4.00"},      // deductions the prefix
            {"621200000", "41000000", QDate(2020, 3, 1), 1, "0.00", "99.00"},      // no section selects it
        });
    }
    // A detail row of this Quadro is identified by its revenue code alone; the section and the
    // pass are already chosen by linhasContadas.
    static QString chave(const mem::MemTable &t, int r) { return "P.CODRE = " + literal(t.value(r, "RECEITA")); }

    // Every cell of the table. The code with two names: the statement run with its key lists each
    // line once per name, so its lines are compared by sum only.
    void confereQuadro1(const mem::MemTable &t)
    {
        // Picks the rows whose lines are compared one by one. Rows with a null RECEITA have no
        // code to use as a key, so they are checked by sum.
        const auto unico = [&](const QString &, int r) {
            const QVariant receita = t.value(r, "RECEITA");
            return !receita.isNull() && receita.toString() != "171806";
        };
        // The description is built with the same end date the table was generated with; another
        // date would make the recount select other lines.
        confereTodas(1, {{"cdsQ1", &t}}, unico, TEnsinoQ1::Descricao(parametros.DataFimSQL()), chave);
    }
};

TEST_F(RastreioQuadro1, EveryCellIsTheSumOfItsLinesAndTheLinesAreThoseCounted)
{
    insereDiario();
    const mem::MemTable t = gera();
    confereQuadro1(t);
}

TEST_F(RastreioQuadro1, TheRevenueTotalListsEveryCountedLineWithItsPass)
{
    insereDiario();
    const mem::MemTable t = gera();
    // The row with SEQ 50 holds the revenue total, so its trace has to gather lines from many
    // detail rows and from more than one pass.
    const int total = t.locate("SEQ", {50});
    const ResultadoRastreio r = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", total, "ACUMULADO");
    EXPECT_EQ(centavos(r.total), centavos(t.value(total, "ACUMULADO")));
    QStringList origens;
    for (int i = 0; i < r.lancamentos.rowCount(); ++i)
        origens << r.lancamentos.value(i, "ORIGEM").toString();
    EXPECT_TRUE(origens.contains("Arrecadação"));
    EXPECT_TRUE(origens.contains("Dedução"));
    // The deduction of the code with two names is counted once, and listed once.
    int deducoes171806 = 0;
    // Code 171806 has one deduction of 40.00 in the journal. Listing it once per name in RECTAB
    // would give two lines and a total 40.00 too low.
    for (int i = 0; i < r.lancamentos.rowCount(); ++i)
        if (r.lancamentos.value(i, "CODRE") == "171806" && r.lancamentos.value(i, "ORIGEM") == "Dedução") {
            ++deducoes171806;
            EXPECT_EQ(Dinheiro::deValor(r.lancamentos.value(i, "VALOR")).paraDouble(), -40.0);
        }
    EXPECT_EQ(deducoes171806, 1);
    // None of the lines left out of the table may show up: 41000000 belongs to no section and
    // 111303139 is longer than the exact pattern. The dates are compared as text, which works
    // because the year-month-day form sorts in date order.
    for (int i = 0; i < r.lancamentos.rowCount(); ++i) {
        EXPECT_NE(r.lancamentos.value(i, "CODRE"), "41000000");
        EXPECT_NE(r.lancamentos.value(i, "CODRE"), "111303139");
        EXPECT_LE(r.lancamentos.value(i, "DATAE").toString(), "2020-03-31T00:00:00");
    }
}

// More codes than a statement filters by key: the lines are read alone and matched to the names and
// passes worked out once per distinct code, a code with a trailing blank being a code of its own.
TEST_F(RastreioQuadro1, ATotalOfManyCodesListsEachLineOnceWithItsPass)
{
    insereDiario();
    std::vector<Lancamento> mais;
    // Builds twenty codes with one line each and a different amount per code. For k = 7 the code
    // is 11130311007, the date 7 February and the credit 70.25, so a line matched to the wrong
    // code shows by its amount.
    for (int k = 1; k <= 20; ++k)
        mais.push_back({"621200000", QStringLiteral("111303110%1").arg(k, 2, 10, QLatin1Char('0')), QDate(2020, 2, k), 1,
                        "0.00", QStringLiteral("%1.25").arg(k * 10)});
    // Differs from the existing 11130311 by the trailing blank alone. If the trace trimmed its
    // codes, this 70.00 would fall in with the lines of the other code.
    mais.push_back({"621200000", "11130311 ", QDate(2020, 3, 4), 1, "0.00", "70.00"});
    insereLancamentos(db, mais);
    const mem::MemTable t = gera();
    confereQuadro1(t);

    const ResultadoRastreio r = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", t.locate("SEQ", {50}), "ACUMULADO");
    // Keyed by the untrimmed code and holding a list per code, so both a duplicated line and a
    // merged code make the comparisons below fail.
    std::map<QString, std::vector<double>> porCodigo;
    for (int i = 0; i < r.lancamentos.rowCount(); ++i)
        porCodigo[r.lancamentos.value(i, "CODRE").toString()].push_back(Dinheiro::deValor(r.lancamentos.value(i, "VALOR")).paraDouble());
    for (int k = 1; k <= 20; ++k) {
        const QString codigo = QStringLiteral("111303110%1").arg(k, 2, 10, QLatin1Char('0'));
        // Comparing doubles for equality is sound here, because a whole number plus 0.25 has an
        // exact binary form.
        EXPECT_EQ(porCodigo[codigo], std::vector<double>{k * 10 + 0.25}) << codigo.toStdString();
    }
    EXPECT_EQ(porCodigo["11130311 "], std::vector<double>{70.0});
    EXPECT_EQ(porCodigo["171806"].size(), 2u); // collected and deducted once, whatever its two names
}

TEST_F(RastreioQuadro1, AGroupWhoseSumIsNullListsItsLinesAtZeroAndSaysWhy)
{
    insereDiario();
    const mem::MemTable t = gera();
    // The lines of this code have credits of 123.45 and 76.55 but null debits. SUM over nulls
    // alone is null, and so is any difference taken with it, so the group adds 0 to the row
    // instead of 200.00.
    const int r = t.locate("QUADRO;RECEITA", {1, "11130341"});
    ASSERT_GE(r, 0);
    EXPECT_EQ(Dinheiro::deValor(t.value(r, "ACUMULADO")).paraDouble(), 0.0);
    const ResultadoRastreio res = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", r, "ACUMULADO");
    // Both lines must still be listed, each at zero, so that the reader sees which entries exist
    // and why they add nothing. Leaving them out would also give the right total but hide the
    // cause.
    ASSERT_EQ(res.lancamentos.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Dinheiro::deValor(res.lancamentos.value(i, "VALOR")).paraDouble(), 0.0);
        EXPECT_EQ(res.lancamentos.value(i, "ORIGEM").toString(),
                  "Arrecadação - conta 0: o grupo não tem nenhum débito, e sua soma é nula");
    }
    EXPECT_EQ(res.total, Dinheiro());
}

TEST_F(RastreioQuadro1, SignsFollowThePassesAndTheColumnsOfTheLine)
{
    insereDiario();
    const mem::MemTable t = gera();
    // Collected revenue is credit minus debit: 2000.00 - 15.50 = 1984.50. The deduction of 300.00
    // comes in with a negative sign, and the lines of 1 April and of IE 33 are absent, which
    // leaves three lines.
    const int r = t.locate("QUADRO;RECEITA", {1, "11130311"});
    const ResultadoRastreio res = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", r, "ACUMULADO");
    std::map<QString, Dinheiro> porOrigem;
    // Adds up per pass label; a label seen for the first time starts from a default Dinheiro,
    // which is zero.
    for (int i = 0; i < res.lancamentos.rowCount(); ++i)
        porOrigem[res.lancamentos.value(i, "ORIGEM").toString()] += Dinheiro::deValor(res.lancamentos.value(i, "VALOR"));
    EXPECT_EQ(porOrigem["Arrecadação"], 1984.50_r);
    EXPECT_EQ(porOrigem["Dedução"], -300_r);
    EXPECT_EQ(res.lancamentos.rowCount(), 3);
    // For the forecast the sign is the other way round, debit minus credit: 10000.00 - 250.00 =
    // 9750.00. The 2 January line must come first in the listing, ahead of that of 3 January.
    const ResultadoRastreio previsao = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", r, "PREV_INICIAL");
    EXPECT_EQ(previsao.total, 9750_r);
    EXPECT_EQ(previsao.lancamentos.value(0, "ORIGEM").toString(), "Previsão inicial");
    EXPECT_EQ(previsao.lancamentos.value(0, "DATAE").toString(), "2020-01-02T00:00:00");
}

TEST_F(RastreioQuadro1, TitlesTextsAndMissingRowsAreRefused)
{
    insereDiario();
    const mem::MemTable t = gera();
    const std::map<QString, const mem::MemTable *> tabelas{{"cdsQ1", &t}};
    EXPECT_THROW(rastreia(1, tabelas, "cdsQ1", 0, "ACUMULADO"), ErroRastreio); // row 1 has no amounts
    // rowCount() is one past the last row, the smallest index that is out of range.
    EXPECT_THROW(rastreia(1, tabelas, "cdsQ1", t.rowCount(), "ACUMULADO"), ErroRastreio);
    // TITULO is a text column, so it has no amount to trace; the line after it names a table that
    // is not in the map.
    EXPECT_THROW(rastreia(1, tabelas, "cdsQ1", 3, "TITULO"), ErroRastreio);
    EXPECT_THROW(rastreia(1, tabelas, "cdsQ2", 3, "ACUMULADO"), ErroRastreio);
}

TEST_F(RastreioQuadro1, InThousandsTheLinesStayInReaisAndDifferOnlyByRounding)
{
    insereDiario();
    // Must be set before gera(), which hands parametros to the execution context. Set later, the
    // table would be in reais while the trace took it to be in thousands.
    parametros.Escala = 1000;
    const mem::MemTable t = gera();
    const int r = t.locate("SEQ", {50});
    const ResultadoRastreio res = rastreia(1, {{"cdsQ1", &t}}, "cdsQ1", r, "ACUMULADO");
    // valor is in thousands and total in reais, hence the factor of 1000. Half a cent in the
    // scaled table stands for 500 cents of the journal, so eight roundings allow a difference of
    // 4000 cents, or 40.00 reais.
    EXPECT_EQ(res.escala, 1000);
    // one rounding of half a cent per detail row at most
    EXPECT_LE(std::abs(res.total.centavos() - res.valor.centavos() * 1000), 500 * 8);
    // Guards against both sides being near zero, or the lines having been scaled too: the total
    // must exceed 1000.00 reais.
    EXPECT_GT(std::abs(res.total.centavos()), 100000);
}

// ---------------------------------------------------------------- Quadro 2

class RastreioQuadro2 : public Rastreio
{
protected:
    // Unlike the Quadro 1 fixture, this one generates without updating the revenue codes first.
    mem::MemTable gera()
    {
        ContextoExecucao contexto(consulta, parametros);
        mem::MemTable t;
        TEnsinoQ2::GeraQuadro(t, "O", contexto);
        return t;
    }
    // A row is identified by source, earmark group, earmark code and revenue code together, giving
    // terms such as COALESCE(P.FONGRUPO, '') = '02'. Both arguments are passed to one arg call, so
    // a percent sign inside a value is not taken for a placeholder.
    static QString chave(const mem::MemTable &t, int r)
    {
        QStringList termos;
        for (const char *c : {"FONGRUPO", "VINGRUPO", "VINCODIGO", "CODRE"})
            termos << QStringLiteral("COALESCE(P.%1, '') = %2").arg(c, literal(t.value(r, c)));
        return termos.join(" AND ");
    }
};

TEST_F(RastreioQuadro2, EveryCellIsTheSumOfItsLinesAndTheLinesAreThoseCounted)
{
    db.run("INSERT INTO FONGRUPO VALUES ('02', 'Transferências');"
           "INSERT INTO VINCODIGO VALUES ('300', '001', 'Saúde')");
    // Its source is an empty string, stored as null. It repeats the code and earmark of lines that
    // do count, so the missing source is what keeps it out.
    Lancamento semFonte{"621200000", "17180311", QDate(2020, 2, 1), 1, "0.00", "70.00", "", "300", "001"};
    insereLancamentos(db, {
        {"521110101", "17180311", QDate(2020, 1, 2), 1, "900.00", "0.00", "02", "300", "001"},
        {"521210101", "17180311", QDate(2020, 1, 2), 1, "100.00", "", "02", "300", "001"},
        {"621200000", "17180311", QDate(2020, 2, 2), 1, "0.00", "640.00", "02", "300", "001"},
        {"621320000", "17180311", QDate(2020, 2, 3), 1, "0.00", "40.00", "02", "300", "001"},
        {"621200000", "17180311", QDate(2020, 2, 4), 1, "0.00", "55.00", "01", "300", "001"}, // zero forecasts
        {"621200000", "17180311", QDate(2020, 2, 5), 1, "0.00", "33.00", "02", "310", "001"}, // earmark 310: nowhere
        semFonte,                                                                          // null source: nowhere
        {"621390000", "17280311", QDate(2020, 2, 6), 1, "0.00", "40.00", "05", "351", "002"}, // 351 excluded
        {"621390000", "17280312", QDate(2020, 2, 6), 1, "0.00", "41.00", "05", "352", "002"}, // deduction only
        {"621200000", "13210011", QDate(2020, 3, 1), 1, "0.00", "12.34", "02", "300", "001"}, // section 2
        {"521110101", "13210011", QDate(2020, 1, 1), 1, "", "5.00", "02", "300", "001"},      // null debits: 0
        {"621200000", "13210011", QDate(2020, 4, 1), 1, "0.00", "99.00", "02", "300", "001"}, // after the end
    });
    const mem::MemTable t = gera();
    // Stops early if the table is nearly empty, as the cell checks below would then prove little.
    ASSERT_GT(t.rowCount(), 3);
    // Each row of this table is treated as a detail row, so the lines are compared one by one for
    // each amount and not just by their sum.
    confereTodas(2, {{"cdsQ2", &t}}, [](const QString &, int) { return true; }, TEnsinoQ2::Descricao(parametros.DataFimSQL()),
                 chave);
}

// ---------------------------------------------------------------- Quadro 3

const char *const kClassificacoes = "INSERT INTO DESDIS VALUES (1, '10', '301', '3.3.90.30.00', '90');"
                                    "INSERT INTO DESDIS VALUES (2, NULL, NULL, NULL, '71');"
                                    "INSERT INTO DESDIS VALUES (3, '10', '122', '3.1.90.01.07', '90');"
                                    "INSERT INTO DESPES VALUES (1, '10.305.0001', '3.3.90.39.00', '3.3.90.36.00');"
                                    "INSERT INTO DESPES VALUES (2, '10.122.0001', NULL, '3.1.90.11.00');"
                                    "INSERT INTO TABSUBFUNCAO VALUES ('301', 'Atenção Básica');"
                                    "INSERT INTO TABCATEC VALUES ('3.3.90.30.00', 'Material de Consumo');"
                                    "INSERT INTO FONGRUPO VALUES ('01', 'Tesouro');"
                                    "INSERT INTO VINCODIGO VALUES ('310', '001', 'Saúde - Geral')";

// Adds the allocation and commitment tables to the picture: a line's classification may be its own
// or come from DESDIS or DESPES. The Quadro 5 fixture inherits this data and this journal.
class RastreioQuadro3 : public Rastreio
{
protected:
    // Runs once the base fixture is constructed, so db is ready, and before any test body, so the
    // journal lines can refer to these allocations and commitments.
    RastreioQuadro3() { db.run(kClassificacoes); }
    mem::MemTable gera()
    {
        ContextoExecucao contexto(consulta, parametros);
        mem::MemTable t;
        TEnsinoQ3::GeraQuadro(t, contexto);
        return t;
    }
    // Builds an expense line dated 1 February with a full classification by default. Passing ""
    // for function, subfunction and category leaves them null, and the line then takes them from
    // its allocation or its commitment.
    static Lancamento l(const char *balco, const char *debit, const char *credi, QVariant ficha = 1,
                        const char *funcao = "10", const char *subfuncao = "301", const char *catec = "3.3.90.30.00",
                        const char *fon = "01", const char *vin = "310", const char *cod = "001")
    {
        Lancamento x{balco, "", QDate(2020, 2, 1), 1, debit, credi, fon, vin, cod, funcao, subfuncao, catec};
        x.fichaDes = ficha;
        return x;
    }
    static QString chave(const mem::MemTable &t, int r)
    {
        // The order inside each COALESCE decides the row. Function and subfunction prefer the
        // line, then the allocation, then the commitment's CFPRO_ANT: '10.305.0001' gives 10 and
        // 305. For the category the commitment's CATEC comes before the allocation's. The modality
        // comes from the allocation alone.
        const std::pair<const char *, const char *> termos[] = {
            {"FUNCAO", "COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))"},
            {"SUBFUNCAO", "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))"},
            {"FONGRUPO", "P.FONGRUPO"},
            {"VINGRUPO", "COALESCE(P.VINGRUPO,'000')"},
            {"VINCODIGO", "COALESCE(P.VINCODIGO,'000')"},
            {"CATEC", "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)"},
            {"MODALIDADE", "D.MODALIDADE"},
        };
        QStringList s;
        // The outer COALESCE turns a classification that stays null into '', the text literal()
        // gives for a null cell; a plain = would never match a null.
        for (const auto &[coluna, expressao] : termos)
            s << QStringLiteral("COALESCE(%1, '') = %2").arg(expressao, literal(t.value(r, coluna)));
        return s.join(" AND ");
    }
    void insereDiario()
    {
        // Same classification as lines that count, but dated after the end date, so the date alone
        // must exclude it.
        Lancamento depois = l("622130400", "0.00", "70.00");
        depois.data = QDate(2020, 4, 2);
        Lancamento tipo34 = l("622130100", "0.00", "34.00");
        tipo34.ie = 34;
        // The null QVariant leaves the line without an allocation, so its commitment 1 is the one
        // place its classification can come from.
        Lancamento doEmpenho = l("622130300", "0.00", "210.00", QVariant(), "", "", "");
        doEmpenho.pkemp = 1; // function, subfunction and category from the commitment
        // The lines share a few classifications on purpose, so that entries to be counted and
        // entries to be left out meet in the same rows.
        insereLancamentos(db, {
            l("522110100", "1000.00", "0.00"),
            l("522120101", "200.00", ""),                  // null credits: the group counts 0
            l("622130100", "0.00", "800.00"),
            l("622130300", "0.00", "500.00"),
            l("622130400", "0.00", "300.00"),
            l("853240000", "0.00", "10.00"),
            l("622130100", "5.00", "0.00"),
            depois,
            tipo34,
            doEmpenho,
            l("622130100", "0.00", "44.00", 2, "10", "301", "3.3.90.30.00"), // modality 71: no expense column
            l("522110100", "66.00", "0.00", 2, "10", "301", "3.3.90.30.00"), // ... while its appropriation counts
            l("522110100", "80.00", "0.00", 3, "", "", "", "01", "", ""),    // atypical, earmark 000/000
            l("622130400", "0.00", "81.00", 3, "", "", "", "01", "", ""),
            l("622130100", "0.00", "90.00", 1, "10", "365"),                 // subfunction 365: nowhere
        });
    }
};

TEST_F(RastreioQuadro3, EveryCellIsTheSumOfItsLinesAndTheLinesAreThoseCounted)
{
    insereDiario();
    const mem::MemTable t = gera();
    // Requires several rows, so that the test covers more than one classification.
    ASSERT_GE(t.rowCount(), 3);
    confereTodas(3, {{"cdsQ3", &t}}, [](const QString &, int) { return true; }, TEnsinoQ3::Descricao(parametros.DataFimSQL()),
                 chave);
}

TEST_F(RastreioQuadro3, AGroupSumOfTheReportListsTheLinesOfItsRows)
{
    insereDiario();
    const mem::MemTable t = gera();
    Dinheiro soma;
    // Computes the report's group sum independently, straight from the table's rows, for
    // comparison with the trace over the same range.
    for (int r = 0; r < t.rowCount(); ++r)
        soma += Dinheiro::deValor(t.value(r, "EMPENHADO"));
    const ResultadoRastreio res =
        Rastreia(3, parametros, {{"cdsQ3", &t}}, {"cdsQ3", 0, t.rowCount(), "EMPENHADO"}, consulta, db.attachment());
    EXPECT_EQ(centavos(res.valor), centavos(soma));
    EXPECT_EQ(centavos(res.total), centavos(soma));
    // A single column is traced, so no line of an appropriation or of another stage of the expense
    // may appear under another label.
    for (int i = 0; i < res.lancamentos.rowCount(); ++i)
        EXPECT_EQ(res.lancamentos.value(i, "ORIGEM").toString(), "Empenho");
}

// A figure over many rows reads the lines once per distinct classification: the lines of each
// row are still those its statements count, whether a classification comes from the line, the
// allocation or a commitment, several commitments share one, a commitment is missing, or (without
// the unique key) a commitment is named by two rows and each of its lines is counted twice. More
// lines than the trace keeps before reading their values' marks, so both kinds of line show.
TEST_F(RastreioQuadro3, AFigureOfManyRowsListsTheLinesEachRowsStatementsCount)
{
    insereDiario();
    std::vector<Lancamento> linhas;
    // Each commitment gets its own category and source pair. For k = 7, commitment 17 has category
    // 3.3.90.34.00 and source 01, while k = 6 shares that category with source 02. The 24 pairs
    // give enough rows to need more than one run of 17.
    for (int k = 0; k < 24; ++k) {
        const int empenho = 10 + k;
        db.run(QStringLiteral("INSERT INTO DESPES VALUES (%1, '10.%2.0001', '3.3.90.%3.00', NULL)")
                   .arg(empenho)
                   .arg(301 + k % 6)
                   .arg(31 + k / 2));
        // Two of the accounts come twice, so each commitment has pairs of identical lines that the
        // multisets must count as two.
        for (const char *conta : {"622130100", "622130300", "522110100", "622130100", "622130300"}) {
            // Accounts beginning with 5 take the amount as a debit, the others as a credit. The
            // amount depends on k (k = 7 gives 107.75), so a line placed under another commitment
            // changes the comparison.
            Lancamento x = l(conta, "0.00", "0.00", 1, "", "", "", k % 2 ? "01" : "02");
            (conta[0] == '5' ? x.debit : x.credi) = QStringLiteral("%1.%2").arg(100 + k).arg(k % 10) + u'5';
            x.pkemp = empenho;
            linhas.push_back(x);
        }
    }
    Lancamento semEmpenho = l("622130100", "0.00", "7.77", 1, "", "", "");
    semEmpenho.pkemp = 99; // no such commitment: the allocation's category
    linhas.push_back(semEmpenho);
    insereLancamentos(db, linhas);

    // Runs twice, before and after the key of DESPES is dropped, and generates the table afresh
    // each time. A failing ASSERT inside returns from the lambda and not from the test, so the
    // second call would still run.
    const auto confere = [&] {
        const mem::MemTable t = gera();
        ASSERT_GT(t.rowCount(), 17); // a run of more keys than a statement is cut by
        const DescricaoQuadro descricao = TEnsinoQ3::Descricao(parametros.DataFimSQL());
        // Runs of 17 rows, so that a line put in another row's group shows.
        for (const QString coluna : {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO"})
            for (int primeira = 0; primeira < t.rowCount(); primeira += 17) {
                // The last run may be shorter: with 30 rows the runs are 0 to 17 and 17 to 30, the
                // end being excluded.
                const int fim = std::min(primeira + 17, t.rowCount());
                std::multiset<QString> contadas;
                Dinheiro soma;
                for (int r = primeira; r < fim; ++r) {
                    // The expected lines are counted row by row, each with its own key, and then
                    // merged, whereas the trace below gets the whole run in one request.
                    const std::multiset<QString> daLinha = linhasContadas(descricao, t, r, coluna, chave);
                    contadas.insert(daLinha.begin(), daLinha.end());
                    soma += Dinheiro::deValor(t.value(r, coluna));
                }
                const ResultadoRastreio res = Rastreia(3, parametros, {{"cdsQ3", &t}}, {"cdsQ3", primeira, fim, coluna},
                                                       consulta, db.attachment());
                EXPECT_EQ(linhasListadas(res.lancamentos), contadas) << coluna.toStdString() << ' ' << primeira;
                EXPECT_EQ(centavos(res.total), centavos(soma)) << coluna.toStdString() << ' ' << primeira;
            }
    };
    confere();

    // The constraint's name is looked up in the system tables, since Firebird makes one up when
    // the table does not name it. TRIM removes the blanks that pad system names, and at(0) assumes
    // that the key exists.
    const QString restricao =
        consulta.abre(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                     "WHERE RDB$RELATION_NAME = 'DESPES' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"))
            .rows.at(0)
            .at(0)
            .toString();
    // The key has to go first, or the second row numbered 10 would be rejected as a duplicate.
    db.run(QStringLiteral("ALTER TABLE DESPES DROP CONSTRAINT ") + restricao);
    // Commitment 10 now joins to two rows, so each of its five lines is counted twice: once under
    // category 3.3.90.31.00 and once under 3.3.90.30.00.
    db.run(QStringLiteral("INSERT INTO DESPES VALUES (10, '10.303.0001', '3.3.90.30.00', NULL)"));
    confere();
}

// ---------------------------------------------------------------- Quadro 5

class RastreioQuadro5 : public RastreioQuadro3
{
protected:
    // Fills the three tables and hands back the intermediate tables the run computed, which the
    // test can then pass to a trace.
    QuadrosIntermediarios gera5(mem::MemTable &a, mem::MemTable &b, mem::MemTable &c)
    {
        AtualizaCodigosReceita(consulta);
        ContextoExecucao contexto(consulta, parametros);
        TEnsinoQ5::GeraQuadro(a, b, c, contexto);
        // The context is local and ends here, so its tables are moved out to the caller; a member
        // of a local object is not moved on return by itself.
        return std::move(contexto.intermediarios);
    }
};

TEST_F(RastreioQuadro5, EveryAmountComesFromTheLinesOfTheQuadro1And3FiguresBehindIt)
{
    insereDiario();
    // Quadro 5 combines revenue and expense, so revenue lines are added to the inherited expense
    // journal.
    insereLancamentos(db, {
        {"521210101", "11130311", QDate(2020, 1, 2), 1, "5000.00", "0.00"},
        {"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "2000.00"},
        {"621320000", "11130311", QDate(2020, 2, 11), 1, "0.00", "300.00"},
        {"621200000", "171806", QDate(2020, 1, 8), 1, "0.00", "5000.00"},
        {"621200000", "17280111", QDate(2020, 1, 5), 1, "0.00", "3000.00"},
    });
    // Retirement (3.1.90.01) expenses, counted in row 1 and deducted in row 2.
    Lancamento aposentadoria = l("622130400", "0.00", "120.00", 3, "10", "122", "3.1.90.01.07", "01", "310", "001");
    insereLancamentos(db, {aposentadoria});
    mem::MemTable a, b, c;
    const QuadrosIntermediarios intermediarios = gera5(a, b, c);
    const std::map<QString, const mem::MemTable *> tabelas{{"cdsQ5A", &a}, {"cdsQ5B", &b}, {"cdsQ5C", &c}};
    // Without a detalhe function only sums are compared: a figure here is built from cells of
    // Quadros 1 and 3, so no single key on the journal describes its lines.
    confereTodas(5, tabelas);

    // Given the Quadros 1 and 3 the run computed, a trace lists the same lines without computing
    // them again.
    ASSERT_EQ(intermediarios.size(), 2u);
    // A copy, so that tabelas stays without the intermediate tables and can be used for the trace
    // that computes them. The added pointers refer to tables owned by intermediarios, which must
    // outlive the map.
    std::map<QString, const mem::MemTable *> comIntermediarios = tabelas;
    for (const auto &[nome, t] : intermediarios)
        comIntermediarios.emplace(nome, &t);
    for (const auto &[tabela, coluna] : {std::pair{"cdsQ5A", "VALOR2"}, {"cdsQ5C", "EMPENHADO"}, {"cdsQ5C", "DOTACAO"}})
        for (int r = 0; r < tabelas.at(tabela)->rowCount(); ++r) {
            if (tabelas.at(tabela)->value(r, coluna).isNull())
                continue;
            QStringList emitidas;
            // Records the statements issued through consulta during this one trace; the list must
            // stay empty, which shows that the given tables were used. Recording ends before the
            // second trace, which has to issue statements, and before emitidas goes out of scope.
            consulta.registraInstrucoes(&emitidas);
            const ResultadoRastreio dado = rastreia(5, comIntermediarios, tabela, r, coluna);
            consulta.registraInstrucoes(nullptr);
            EXPECT_TRUE(emitidas.isEmpty()) << emitidas.join('\n').toStdString();
            const ResultadoRastreio calculado = rastreia(5, tabelas, tabela, r, coluna);
            // The two ways must agree on the lines themselves and not just on the total, as
            // different lines could add up to the same amount.
            EXPECT_EQ(linhasListadas(dado.lancamentos), linhasListadas(calculado.lancamentos)) << tabela << ' ' << r;
            EXPECT_EQ(centavos(dado.total), centavos(calculado.total));
        }

    const ResultadoRastreio liquida = rastreia(5, tabelas, "cdsQ5C", 3, "PAGO");
    bool deduzida = false;
    // Looks for the 120.00 retirement payment with a minus sign, which shows that the deduction
    // reaches the listing as a line of its own and not just as a lower total.
    for (int i = 0; i < liquida.lancamentos.rowCount(); ++i)
        deduzida = deduzida || Dinheiro::deValor(liquida.lancamentos.value(i, "VALOR")).paraDouble() == -120.0;
    EXPECT_TRUE(deduzida);

    // cdsQ5B's amounts are 15% of the cdsQ5A totals: their trace is that total's, with a note.
    const ResultadoRastreio minimo = rastreia(5, tabelas, "cdsQ5B", 0, "VALOR2");
    EXPECT_FALSE(minimo.nota.isEmpty());
    // Named as printed, never by the tables' or columns' names.
    EXPECT_TRUE(minimo.nota.contains("\"Até o Período (Arrecadação)\" da aplicação mínima")) << minimo.nota.toStdString();
    EXPECT_FALSE(minimo.nota.contains("cdsQ5") || minimo.nota.contains("VALOR")) << minimo.nota.toStdString();
    // The value explained is the whole cdsQ5A total, not the 15% printed in the cell; the note has
    // to make that difference clear to the reader.
    EXPECT_EQ(centavos(minimo.valor), centavos(a.sum("VALOR2")));
    EXPECT_EQ(centavos(minimo.total), centavos(minimo.valor));
    // 1500 hundredths are 15.00 percent, so a total of 1000.00 would give 150.00. This ties the
    // cdsQ5B cell to the traced total, a link the general check skips.
    EXPECT_EQ(centavos(b.value(0, "VALOR2")), centavos(minimo.valor.vezesPercentual(Dinheiro::deCentavos(1500))));
}

} // namespace
