/*
 * Runs the journal checks against a temporary database and compares their counts, sums and
 * listings with results worked out by hand, with each check's bare SQL condition, and with the
 * revenue join after a real rebuild of the code numbers. A test first inserts the registers of
 * sources, earmarks and revenue codes, then the journal lines, and only then calls the checks. The
 * fixture's calcula runs all checks at once and attaches to each one its separately read listing,
 * so counts and listings are held against the same expectation.
 */
#include "CriticasDiario.h"

#include "ConsultaClasse.h"
#include "Diario.h"
#include "EtapasExecucao.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "LinhasDiario.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

// The end date and the fiscal year are separate parameters. Tests use this pair unless they move
// the dates on purpose.
const CriticasDiario::Parametros kMarco2020{QDate(2020, 3, 31), 2020};

// Each line carries its label (up to 13 characters) in CDCATEC, so a listing names its lines. Unless a case
// says otherwise: an expense account, a named source and earmark, 10/02/2020, type 1.
Lancamento linha(const char *rotulo, const char *debit, const char *credi)
{
    // The source 01 and the earmark 310/001 match the registers the tests insert, so an unchanged
    // line fails no check once those exist.
    Lancamento l;
    l.balco = "622130100";
    l.data = QDate(2020, 2, 10);
    l.debit = debit;
    l.credi = credi;
    l.fongrupo = "01";
    l.vingrupo = "310";
    l.vincodigo = "001";
    l.cdcatec = rotulo;
    return l;
}

Lancamento receita(const char *rotulo, const char *conta, const char *codigo, const char *credi)
{
    // The amount goes to credit only, and the named source and earmark are kept, so a revenue line
    // fails just the checks its account or code provokes.
    Lancamento l = linha(rotulo, "", credi);
    l.balco = conta;
    l.codre = codigo;
    return l;
}

struct Esperado
{
    qint64 linhas;
    double debito;
    double credito;
    QSet<QString> rotulos;
};

class Criticas : public ::testing::Test
{
protected:
    // Builds 24 lines, some that a check must catch and some near misses that none may catch. All
    // start out valid, and the ones under test are then altered by label.
    void criaDiarioComCadaCaso()
    {
        // The last column stays NULL, so the checks have to derive the numbers themselves. Code
        // 111201 plus 0000 gives 1112010000, which is IPTU. Code 11120 plus 0000 has only nine
        // digits and finds 1112000000 only after padding to ten.
        db.run("INSERT INTO FONGRUPO VALUES ('01', 'Tesouro');"
               "INSERT INTO VINCODIGO VALUES ('310', '001', 'Saúde');"
               // Rebuilt numbers: 1112010000, 1112000000, 1113050000 twice, 1114000000 twice.
               "INSERT INTO RECTAB VALUES ('1112.01.00.00', 'IPTU', NULL);"
               "INSERT INTO RECTAB VALUES ('1112.00.00.00', 'Impostos', NULL);"
               "INSERT INTO RECTAB VALUES ('1113.05.00.00', 'ISS', NULL);"
               "INSERT INTO RECTAB VALUES ('1113-05-00-00', 'ISS de novo', NULL);"
               "INSERT INTO RECTAB VALUES ('1114.00.00.00', 'Taxas', NULL);"
               "INSERT INTO RECTAB VALUES ('1114/00/00/00', 'Taxas de novo', NULL)");
        // No amount is used by two lines, so a line wrongly caught or missed shows in the sums as
        // well as in the labels.
        std::vector<Lancamento> l = {
            linha("limpa", "1.00", "2.00"),
            linha("horario", "10.10", ""),
            linha("meia_noite", "3.00", ""),
            linha("dia_seguinte", "4.00", ""),
            linha("sem_data", "5.50", "0.25"),
            linha("fora", "", "6.00"),
            linha("sem_tipo", "7.00", "7.00"),
            linha("sem_valor", "", ""),
            linha("conta_branco", "8.00", ""),
            linha("subf_branco", "", "9.00"),
            linha("fonte_99", "11.00", ""),
            linha("fonte_vazia", "12.00", ""),
            linha("vinculo_002", "", "13.00"),
            linha("vinculo_nulo", "", "14.00"),
            receita("rec_nome", "621200000", "111201", "100.00"),
            receita("rec_preench", "521100000", "11120", "200.00"),
            receita("rec_sem_nome", "621310000", "999999", "300.00"),
            receita("rec_sem_nome2", "621200000", "999999", "301.00"),
            receita("rec_longa", "621390000", "11120000000", "400.00"),
            receita("rec_varios", "621200000", "111305", "500.00"),
            receita("rec_varios_pr", "521200000", "11140", "600.00"),
            receita("rec_despesa", "622130100", "999999", "700.00"),
            receita("rec_sem_cod", "621200000", "", "800.00"),
            // Equal to a named code in a comparison, but the Quadros' join sees "111201 0000".
            receita("rec_branco", "621200000", "111201 ", "900.00"),
        };
        // Returns a reference into the vector, so the edits below change the lines that get
        // inserted. A mistyped label throws, where otherwise a case would silently go untested.
        auto de = [&](const char *rotulo) -> Lancamento & {
            for (Lancamento &x : l)
                if (x.cdcatec == rotulo)
                    return x;
            throw std::logic_error(rotulo);
        };
        // This line and meia_noite share the last day, but only this one is given a time of day,
        // and only this one may be caught.
        de("horario").data = QDate(2020, 3, 31);
        de("horario").hora = QTime(8, 0);
        de("meia_noite").data = QDate(2020, 3, 31);
        // One day past the end date but still within the year, so no check may list it.
        de("dia_seguinte").data = QDate(2020, 4, 1);
        de("sem_data").semData = true;
        // The last second before 2020 is outside the fiscal year. The test that moves the end date
        // to 31/12/2019 uses the same line again.
        de("fora").data = QDate(2019, 12, 31);
        de("fora").hora = QTime(23, 59, 59);
        de("sem_tipo").ie = QVariant();
        de("conta_branco").balco = "622130100 ";
        de("subf_branco").cdsubfuncao = "30 ";
        // The blank is in front, so this counts as an unregistered source but not as a trailing
        // blank.
        de("fonte_99").fongrupo = " 99";
        de("vinculo_002").vincodigo = "002";
        // Group 399 is not registered either, yet without a code beside it the line must not count
        // as an unnamed earmark.
        de("vinculo_nulo").vingrupo = "399";
        de("vinculo_nulo").vincodigo = "";
        insereLancamentos(db, l);
        // Written by SQL after the insert, so the column holds an empty string whatever the insert
        // helper makes of one.
        db.run("UPDATE CONDIA_TCE SET FONGRUPO = '' WHERE CDCATEC = 'fonte_vazia'");
    }

    // Expects one row per check, in the order of Nomes and with a description. A repeated name
    // would collapse in the map, which callers notice by comparing its size.
    std::map<QString, Esperado> calcula(const CriticasDiario::Parametros &p = kMarco2020)
    {
        mem::MemTable t;
        CriticasDiario::Calcula(db.attachment(), p, t);
        EXPECT_EQ(t.rowCount(), CriticasDiario::Nomes().size());
        std::map<QString, Esperado> r;
        for (int i = 0; i < t.rowCount(); ++i) {
            const QString nome = t.value(i, CriticasDiario::CRITICA).toString();
            EXPECT_EQ(nome, CriticasDiario::Nomes().value(i));
            EXPECT_FALSE(t.value(i, CriticasDiario::DESCRICAO).toString().isEmpty());
            r[nome] = {t.value(i, CriticasDiario::LINHAS).toLongLong(), Dinheiro::deValor(t.value(i, CriticasDiario::DEBITO)).paraDouble(),
                       Dinheiro::deValor(t.value(i, CriticasDiario::CREDITO)).paraDouble(), lista(nome, p)};
        }
        return r;
    }

    QSet<QString> lista(const QString &nome, const CriticasDiario::Parametros &p = kMarco2020)
    {
        mem::MemTable t;
        CriticasDiario::Lista(db.attachment(), nome, p, t);
        QSet<QString> rotulos;
        for (int i = 0; i < t.rowCount(); ++i)
            rotulos << t.value(i, LinhasDiario::CDCATEC).toString();
        // Labels are collected in a set, so a line listed twice, or two lines sharing a label,
        // leaves fewer labels than rows. Test lines therefore need unique labels.
        EXPECT_EQ(rotulos.size(), t.rowCount()) << nome.toStdString();
        return rotulos;
    }

    fb::ResultSet rectab()
    {
        // Each call opens a new transaction, so a later reading sees what was committed in
        // between. The fixed order lets two readings be compared row by row.
        fb::Transaction tr(db.attachment());
        return fb::query(tr, "SELECT CODRE, NOMRE, CODRENUMERO FROM RECTAB ORDER BY CODRE");
    }

    // Each test gets its own fixture and so its own database; the empty-journal test depends on
    // that.
    TempDatabase db{TempDatabase::Conteudo::TabelasDaSuite};
};

} // namespace

TEST_F(Criticas, EachCheckCountsSumsAndListsExactlyItsLines)
{
    criaDiarioComCadaCaso();
    // The sums can be traced to the lines: 1901.00 is 300 + 301 + 400 + 900, 1100.00 is 500 + 600,
    // and the 909.00 of trailing blanks is 9 + 900.
    const std::map<QString, Esperado> esperados = {
        {"horario_no_ultimo_dia", {1, 10.10, 0, {"horario"}}},
        {"sem_data", {1, 5.50, 0.25, {"sem_data"}}},
        {"fora_do_exercicio", {1, 0, 6.00, {"fora"}}},
        {"sem_tipo", {1, 7.00, 7.00, {"sem_tipo"}}},
        {"sem_valor", {1, 0, 0, {"sem_valor"}}},
        {"espacos_no_fim", {3, 8.00, 909.00, {"conta_branco", "subf_branco", "rec_branco"}}},
        // A code longer than ten characters is not padded, even where its cut form has a name.
        {"receita_sem_nome", {4, 0, 1901.00, {"rec_sem_nome", "rec_sem_nome2", "rec_longa", "rec_branco"}}},
        {"receita_com_varios_nomes", {2, 0, 1100.00, {"rec_varios", "rec_varios_pr"}}},
        // An empty source is not a source; one with a leading blank is no registered one.
        {"fonte_sem_nome", {1, 11.00, 0, {"fonte_99"}}},
        {"vinculo_sem_nome", {1, 0, 13.00, {"vinculo_002"}}},
    };
    const std::map<QString, Esperado> obtidos = calcula();
    ASSERT_EQ(obtidos.size(), esperados.size());
    for (const auto &[nome, e] : esperados) {
        SCOPED_TRACE(nome.toStdString());
        const Esperado &o = obtidos.at(nome);
        EXPECT_EQ(o.linhas, e.linhas);
        EXPECT_DOUBLE_EQ(o.debito, e.debito);
        EXPECT_DOUBLE_EQ(o.credito, e.credito);
        EXPECT_EQ(o.rotulos, e.rotulos);
    }
}

TEST_F(Criticas, AnEmptyJournalHasEveryCheckAtZero)
{
    // Nothing is inserted, not even registers, yet a check without lines must keep its row.
    const std::map<QString, Esperado> obtidos = calcula();
    ASSERT_EQ(obtidos.size(), 10u);
    for (const auto &[nome, o] : obtidos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(o.linhas, 0);
        EXPECT_EQ(o.debito, 0.0);
        EXPECT_EQ(o.credito, 0.0);
        EXPECT_TRUE(o.rotulos.isEmpty());
    }
}

TEST_F(Criticas, TheEndDateAndTheFiscalYearMoveTheirChecks)
{
    criaDiarioComCadaCaso();
    // 31/12/2019 as the end catches the line timed late that day; 2019 as the year makes every
    // dated 2020 line foreign.
    const auto outro = calcula({QDate(2019, 12, 31), 2019});
    EXPECT_EQ(outro.at("horario_no_ultimo_dia").rotulos, QSet<QString>{"fora"});
    EXPECT_EQ(outro.at("fora_do_exercicio").linhas, 24 - 2); // all but the undated and the 2019 line
    EXPECT_EQ(CriticasDiario::Descricao("fora_do_exercicio", {QDate(2019, 12, 31), 2019}),
              "Lançamentos com data fora do exercício de 2019 (chave ano de TELV.INI)");
}

TEST_F(Criticas, RevenueNamesUseTheRebuildsNumbersWithoutWritingThem)
{
    criaDiarioComCadaCaso();
    const fb::ResultSet antes = rectab();
    calcula();
    lista("receita_sem_nome");
    const fb::ResultSet depois = rectab();
    ASSERT_EQ(depois.rows.size(), antes.rows.size());
    for (size_t i = 0; i < antes.rows.size(); ++i)
        EXPECT_EQ(depois.rows[i], antes.rows[i]);
    // The number is still NULL, so the comparison above did not merely match two readings of
    // numbers already rebuilt.
    EXPECT_TRUE(depois.rows.front()[2].isNull());

    // After a real rebuild, the Quadros' join names exactly the lines the checks call named.
    ConsultaClasse consulta(db.attachment());
    // Unlike the checks, this writes the numbers to the register. The transaction below opens
    // afterwards so that the join reads them.
    AtualizaCodigosReceita(consulta);
    fb::Transaction tr(db.attachment());
    // The account filter leaves out rec_despesa, whose code has no name either but which sits on
    // an expense account.
    const fb::ResultSet semNomeNoJoin = fb::query(
        tr, "SELECT P.CDCATEC FROM CONDIA_TCE P WHERE (P.BALCO LIKE '521%' OR P.BALCO LIKE '6212%' OR "
            "P.BALCO LIKE '6213%') AND P.CODRE IS NOT NULL AND NOT EXISTS (SELECT 1 FROM RECTAB R WHERE "
            "R.CODRENUMERO = (P.CODRE||'0000'))");
    QSet<QString> rotulos;
    for (const fb::Row &r : semNomeNoJoin.rows)
        rotulos << r[0].toString();
    // The join alone misses the padded code; the checks name it through the padding.
    EXPECT_EQ(rotulos, (QSet<QString>{"rec_sem_nome", "rec_sem_nome2", "rec_longa", "rec_branco", "rec_preench",
                                      "rec_varios_pr"}));
    // 11120 and 11140 get only 0000 appended in the join, making nine digits that match no
    // ten-digit number. Adding these two lines to the checks' listing must give the join's result
    // exactly.
    const QSet<QString> nomeadosPeloPreenchimento = {"rec_preench", "rec_varios_pr"};
    EXPECT_EQ(lista("receita_sem_nome") + nomeadosPeloPreenchimento, rotulos);
}

TEST_F(Criticas, UnknownChecksAreRefused)
{
    // Names are matched with their case, and an unknown one throws, so a misspelt check cannot
    // pass for one that found nothing.
    EXPECT_TRUE(CriticasDiario::Existe("sem_valor"));
    EXPECT_FALSE(CriticasDiario::Existe("SEM_VALOR"));
    mem::MemTable t;
    EXPECT_THROW(CriticasDiario::Lista(db.attachment(), "sem_nada", kMarco2020, t), std::invalid_argument);
    EXPECT_THROW(CriticasDiario::Descricao("sem_nada", kMarco2020), std::invalid_argument);
}

TEST_F(Criticas, ABlankSourceStaysApartFromAnEmptyOneWhenTheJournalIsGroupedByCode)
{
    // Equal in a comparison, so one group unless the grouping keeps their lengths apart.
    db.run("INSERT INTO FONGRUPO VALUES ('01', 'Tesouro');"
           "INSERT INTO VINCODIGO VALUES ('310', '001', 'Saúde')");
    insereLancamentos(db, {linha("vazia", "1.00", ""), linha("branca", "2.00", ""), linha("branca2", "4.00", "")});
    db.run("UPDATE CONDIA_TCE SET FONGRUPO = '' WHERE CDCATEC = 'vazia';"
           "UPDATE CONDIA_TCE SET FONGRUPO = ' ' WHERE CDCATEC = 'branca';"
           "UPDATE CONDIA_TCE SET FONGRUPO = '  ' WHERE CDCATEC = 'branca2'");
    const auto obtidos = calcula();
    // Only the sources of one and two blanks count, 2.00 + 4.00 = 6.00. The 1.00 of the empty
    // source must stay out although SQL compares all three as equal.
    EXPECT_EQ(obtidos.at("fonte_sem_nome").linhas, 2);
    EXPECT_DOUBLE_EQ(obtidos.at("fonte_sem_nome").debito, 6.00);
    EXPECT_EQ(obtidos.at("fonte_sem_nome").rotulos, (QSet<QString>{"branca", "branca2"}));
    EXPECT_EQ(obtidos.at("espacos_no_fim").rotulos, (QSet<QString>{"branca", "branca2"}));
}

TEST_F(Criticas, EachListingHoldsTheLinesItsConditionPicksOneByOne)
{
    // The listings read groups first and then their lines; the condition alone, line by line, is
    // what they must agree with, trailing blanks and null codes included.
    criaDiarioComCadaCaso();
    // An unnamed revenue line whose earmark group is NULL. NULL equals nothing in SQL, so going
    // back from a group to its lines by plain equality would lose it.
    insereLancamentos(db, {receita("rec_nulo_vin", "621200000", "999999", "1.00")});
    db.run("UPDATE CONDIA_TCE SET VINGRUPO = NULL WHERE CDCATEC = 'rec_nulo_vin'");
    for (const QString &nome : CriticasDiario::Nomes()) {
        SCOPED_TRACE(nome.toStdString());
        fb::Transaction tr(db.attachment(), fb::Transaction::Access::ReadOnly);
        QSet<QString> umaAUma;
        for (const fb::Row &r : fb::query(tr, "SELECT P.CDCATEC FROM CONDIA_TCE P WHERE " +
                                                  CriticasDiario::Condicao(nome, kMarco2020))
                                    .rows)
            umaAUma << r[0].toString();
        tr.commit();
        EXPECT_EQ(lista(nome), umaAUma);
    }
}

TEST_F(Criticas, TheTableCountsEveryCheckAsItsLinesAloneHoweverManyCodesFail)
{
    // The codes without a name are counted by the reading of every line when a pass finds a few,
    // by a grouped reading when it finds more; both must give what each check's lines give alone.
    // Each case: how many revenue codes, sources and earmarks have no register.
    for (const int semCadastro : {1, 3, 5}) {
        SCOPED_TRACE(semCadastro);
        // A new database for each case keeps the lines of the previous one out of the counts.
        TempDatabase base{TempDatabase::Conteudo::TabelasDaSuite};
        base.run("INSERT INTO FONGRUPO VALUES ('01', 'Tesouro');"
                 "INSERT INTO VINCODIGO VALUES ('310', '001', 'Saúde');"
                 "INSERT INTO RECTAB VALUES ('1112.01.00.00', 'IPTU', NULL)");
        // Named, and beside them their forms with a trailing blank: a blank after a revenue code
        // leaves it without a name, one after a source does not.
        std::vector<Lancamento> l = {receita("rec_nome", "621200000", "111201", "1.00"),
                                     receita("rec_branco", "621200000", "111201 ", "2.00"), linha("limpa", "3.00", ""),
                                     linha("fonte_branco", "4.00", "")};
        l.back().fongrupo = "01 ";
        // Starts at 1 because rec_branco and the fonte_sem line added below already fail once
        // each. With 3 this adds codes 999901 and 999902 and sources 91 and 92, making three of
        // each.
        for (int i = 1; i < semCadastro; ++i) {
            const std::string n = std::to_string(i);
            l.push_back(receita(("rec_" + n).c_str(), "621310000", ("99990" + n).c_str(), "10.00"));
            l.push_back(linha(("fonte_" + n).c_str(), "20.00", ""));
            l.back().fongrupo = QString::fromStdString("9" + n);
        }
        // Earmarks have no failing line yet, so this starts at 0. The + 2 skips the registered
        // 001: five cases use 002 to 006.
        for (int i = 0; i < semCadastro; ++i) {
            l.push_back(linha(("vinculo_" + std::to_string(i)).c_str(), "", "30.00"));
            l.back().vincodigo = QString::fromStdString("00" + std::to_string(i + 2));
        }
        l.push_back(linha("fonte_sem", "5.00", ""));
        l.back().fongrupo = "77";
        insereLancamentos(base, l);

        mem::MemTable t;
        CriticasDiario::Calcula(base.attachment(), kMarco2020, t);
        ASSERT_EQ(t.rowCount(), CriticasDiario::Nomes().size());
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString nome = t.value(r, CriticasDiario::CRITICA).toString();
            SCOPED_TRACE(nome.toStdString());
            // Counts the one check by itself, and the sums are compared as exact amounts, not as
            // doubles.
            const CriticasDiario::Contagem so = CriticasDiario::Conta(base.attachment(), nome, kMarco2020);
            EXPECT_EQ(t.value(r, CriticasDiario::LINHAS).toLongLong(), so.linhas);
            EXPECT_EQ(Dinheiro::deValor(t.value(r, CriticasDiario::DEBITO)), so.debito);
            EXPECT_EQ(Dinheiro::deValor(t.value(r, CriticasDiario::CREDITO)), so.credito);
        }
        // Agreement alone would also hold if both readings were wrong in the same way, so the
        // counts are fixed here too. The two trailing blanks are rec_branco and fonte_branco in
        // every case.
        EXPECT_EQ(CriticasDiario::Conta(base.attachment(), "receita_sem_nome", kMarco2020).linhas, semCadastro);
        EXPECT_EQ(CriticasDiario::Conta(base.attachment(), "fonte_sem_nome", kMarco2020).linhas, semCadastro);
        EXPECT_EQ(CriticasDiario::Conta(base.attachment(), "vinculo_sem_nome", kMarco2020).linhas, semCadastro);
        EXPECT_EQ(CriticasDiario::Conta(base.attachment(), "espacos_no_fim", kMarco2020).linhas, 2);
    }
}
