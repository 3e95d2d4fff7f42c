/*
 * Runs the "criticas" command over a journal with three deliberately faulty lines and checks both
 * its forms: the summary with one row per check, and the listing of the lines behind one check
 * chosen with --lista. The fixture inserts the lines, and its helpers append --config and pick a
 * named table out of the JSON. The tests also cover the CSV layout, the exit codes for bad usage
 * and bad settings, and that running the command leaves the database as it was.
 */
#include "AnoFiscalTeste.h"
#include "Diario.h"
#include "ExecucaoComando.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Three faulty lines: one timed on 31/03/2020, one of 2019 and one revenue code without a name.
class ComandoCriticas : public ::testing::Test, public AnoFiscalTeste
{
protected:
    ComandoCriticas()
    {
        // Gives the code 111201 of the first line a name, so that receita_sem_nome counts 999999
        // alone. The NULL is the CODRENUMERO that the last test expects to find untouched.
        db.run("INSERT INTO RECTAB VALUES ('1112.01.00.00', 'IPTU', NULL)");
        Lancamento tarde{"621200000", "111201", QDate(2020, 3, 31), 1, "1.50", "1000.25", "", "", "", "", "", "",
                         7, QVariant()};
        // The time of day is what makes this line faulty: it falls on the end date used by the
        // tests, but after midnight.
        tarde.hora = QTime(8, 30);
        // Dated before the fiscal year 2020. Its empty revenue code must not count as a code
        // without a name.
        Lancamento antiga{"622130100", "", QDate(2019, 12, 1), 33, "2.00"};
        Lancamento semNome{"621200000", "999999", QDate(2020, 2, 1), 1, "", "300.00"};
        insereLancamentos(db, {tarde, antiga, semNome});
    }

    ExecucaoComando comando(QStringList argumentos)
    {
        return ExecucaoComando::de(QStringList{"criticas"} + argumentos + QStringList{"--config", pasta()});
    }
    QJsonObject tabela(const QStringList &argumentos, const QString &nome)
    {
        // JSON is requested here, so callers pass only the options they are testing.
        const ExecucaoComando r = comando(argumentos + QStringList{"--formato", "json"});
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        return QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject()[nome].toObject();
    }
};

QStringList textos(const QJsonArray &a)
{
    QStringList r;
    for (const QJsonValue &v : a)
        r << v.toString();
    return r;
}

} // namespace

TEST_F(ComandoCriticas, OneRowPerCheckInOrderWithCountsAndSums)
{
    // With this end date each of the three lines is caught by exactly one check, so the expected
    // sums are the amounts of single lines.
    const QJsonObject t = tabela({"--fim", "31/03/2020"}, "criticas");
    EXPECT_EQ(textos(t["columns"].toArray()), (QStringList{"CRITICA", "DESCRICAO", "LINHAS", "DEBITO", "CREDITO"}));
    const QJsonArray linhas = t["rows"].toArray();
    // The order is part of the expectation, because rows are compared with this list by position.
    const QStringList nomes = {"horario_no_ultimo_dia", "sem_data", "fora_do_exercicio", "sem_tipo", "sem_valor",
                               "espacos_no_fim", "receita_sem_nome", "receita_com_varios_nomes", "fonte_sem_nome",
                               "vinculo_sem_nome"};
    // Guards the loop below, which uses the row number as an index into nomes.
    ASSERT_EQ(linhas.size(), nomes.size());
    struct Valores
    {
        int linhas;
        double debito, credito;
    };
    // Holds just the checks that find something. The loop expects zero lines and zero sums from a
    // check that is absent here.
    const std::map<QString, Valores> comLinhas = {
        {"horario_no_ultimo_dia", {1, 1.50, 1000.25}},
        {"fora_do_exercicio", {1, 2.00, 0}},
        {"receita_sem_nome", {1, 0, 300.00}},
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const QJsonArray l = linhas[i].toArray();
        EXPECT_EQ(l[0].toString(), nomes[i]);
        // The description only has to be present; its wording is left free.
        EXPECT_FALSE(l[1].toString().isEmpty());
        const auto e = comLinhas.find(nomes[i]);
        const Valores v = e == comLinhas.end() ? Valores{0, 0, 0} : e->second;
        EXPECT_EQ(l[2].toInt(), v.linhas) << nomes[i].toStdString();
        EXPECT_EQ(l[3].toDouble(), v.debito) << nomes[i].toStdString();
        EXPECT_EQ(l[4].toDouble(), v.credito) << nomes[i].toStdString();
    }
    // Another end date: the late line is an ordinary one.
    EXPECT_EQ(tabela({"--fim", "30/03/2020"}, "criticas")["rows"].toArray()[0].toArray()[2].toInt(), 0);
}

TEST_F(ComandoCriticas, ListaGivesTheLinesOfOneCheckWithTheJournalColumns)
{
    // The same end date as in the summary test, so the one line counted there is the one listed
    // here.
    const QJsonObject t = tabela({"--fim", "31/03/2020", "--lista", "horario_no_ultimo_dia"}, "lancamentos");
    EXPECT_EQ(textos(t["columns"].toArray()),
              (QStringList{"BALCO", "CODRE", "DATAE", "IE", "DEBIT", "CREDI", "FONGRUPO", "VINGRUPO", "VINCODIGO",
                           "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FICHA_DES", "PKEMP"}));
    const QJsonArray linhas = t["rows"].toArray();
    ASSERT_EQ(linhas.size(), 1);
    const QJsonArray l = linhas[0].toArray();
    EXPECT_EQ(l[0].toString(), "621200000");
    EXPECT_EQ(l[1].toString(), "111201");
    // The time is printed along with the date, which lets the reader see why the line was caught.
    EXPECT_EQ(l[2].toString(), "2020-03-31T08:30:00");
    EXPECT_EQ(l[3].toInt(), 1);
    EXPECT_EQ(l[4].toDouble(), 1.50);
    EXPECT_EQ(l[5].toDouble(), 1000.25);
    // FONGRUPO was given as an empty text and comes out as null, not as "".
    EXPECT_TRUE(l[6].isNull());
    EXPECT_EQ(l[12].toInt(), 7);
    EXPECT_TRUE(l[13].isNull());

    // A check without findings still succeeds and returns the table, with no rows.
    EXPECT_EQ(tabela({"--fim", "31/03/2020", "--lista", "sem_valor"}, "lancamentos")["rows"].toArray().size(), 0);
}

TEST_F(ComandoCriticas, CsvHeadsTheTableWithItsName)
{
    const ExecucaoComando r = comando({"--fim", "31/03/2020", "--lista", "receita_sem_nome"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList linhas = r.saida.split('\n', Qt::SkipEmptyParts);
    // Table name, column header and one line of data; blank lines were dropped by the split.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], "lancamentos");
    EXPECT_TRUE(linhas[2].startsWith("621200000,999999,")) << linhas[2].toStdString();
}

TEST_F(ComandoCriticas, BadUsageAndFailuresEndWithTheirCodes)
{
    const struct
    {
        QStringList argumentos;
        int codigo;
        // Only a fragment is compared, enough to show that the message names the option or value
        // at fault.
        const char *mensagem;
    } casos[] = {
        {{"--fim", "31/03/2020", "--lista", "sem_nada"}, 2, "Crítica desconhecida: sem_nada"},
        {{"--lista", "sem_data"}, 2, "--fim"},
        {{"--fim", "31/02/2020"}, 2, "31/02/2020"},
        {{"--fim", "31/03/2020", "--formato", "xml"}, 2, "xml"},
    };
    for (const auto &c : casos) {
        const ExecucaoComando r = comando(c.argumentos);
        EXPECT_EQ(r.codigo, c.codigo) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.mensagem))) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }

    // A year that is not a number is a fault of the settings, not of the arguments, so it ends
    // with 4 instead of 2. The change comes after the usage cases so that they run with valid
    // settings.
    ini().writeString("TELV", "ano", "20x0");
    const ExecucaoComando r = comando({"--fim", "31/03/2020"});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_TRUE(r.erros.contains("20x0")) << r.erros.toStdString();
}

TEST_F(ComandoCriticas, NothingIsWrittenNotEvenTheRevenueNumbers)
{
    // Both forms of the command run before the database is examined, since either could have
    // written something.
    ASSERT_EQ(comando({"--fim", "31/03/2020"}).codigo, 0);
    ASSERT_EQ(comando({"--fim", "31/03/2020", "--lista", "receita_sem_nome"}).codigo, 0);
    fb::Transaction tr(db.attachment());
    // CODRENUMERO was inserted as NULL, so any number here would mean the command had filled it
    // in.
    EXPECT_TRUE(fb::query(tr, "SELECT CODRENUMERO FROM RECTAB").rows.front().front().isNull());
    // The three lines of the fixture, neither more nor fewer.
    EXPECT_EQ(fb::query(tr, "SELECT COUNT(*) FROM CONDIA_TCE").rows.front().front().toInt(), 3);
}
