/*
 * Runs the "consulta" command with argument lists and checks its exit code, its error text and its
 * CSV or JSON output. Usage faults are tested without a fixture, while the remaining tests use a
 * fiscal-year database filled with a small journal and passed to the command through --config. The
 * JSON tests go through one helper that demands success and parses the output, so they compare
 * only rows, total and count. Expected figures depend on the journal that criaDiarioConsulta
 * creates, so a change there moves most of them.
 */
#include "AnoFiscalTeste.h"
#include "DiarioConsulta.h"
#include "ExecucaoComando.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class ComandoConsulta : public ::testing::Test, public AnoFiscalTeste
{
protected:
    // The unfiltered query gives six rows over this journal, which is the baseline for the counts
    // below.
    ComandoConsulta() { criaDiarioConsulta(db); }

    ExecucaoComando consulta(QStringList argumentos)
    {
        // The command name goes first and the folder last, so a test passes just the filters it is
        // about.
        argumentos.prepend("consulta");
        argumentos << "--config" << pasta();
        return ExecucaoComando::de(argumentos);
    }
    QJsonObject json(QStringList argumentos)
    {
        // A failed run is reported here with its error text, but the helper still returns, so the
        // caller's own checks then fail on an empty object.
        const ExecucaoComando r = consulta(argumentos << "--formato" << "json");
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        return QJsonDocument::fromJson(r.saida.toUtf8()).object();
    }
};

} // namespace

TEST(ComandoConsultaUso, BadUsageExitsWithTwoAndNamesTheFault)
{
    // No --config is given, so these refusals cannot depend on a program folder prepared by the
    // test.
    const struct
    {
        QStringList argumentos;
        QString mensagem;
    } casos[] = {
        {{"--de", "01/01/2020"}, "O período precisa das duas datas: --de e --ate."},
        {{"--ate", "31/03/2020"}, "O período precisa das duas datas: --de e --ate."},
        {{"--de", "31/02/2020", "--ate", "31/03/2020"}, "Data inválida em --de: 31/02/2020 (use DD/MM/AAAA)."},
        {{"--funcao", "10 OR 1=1"}, "O campo Função aceita somente números inteiros (até 9 algarismos)."},
        {{"--sub1", "3o1"}, "O campo SubFunção aceita somente números inteiros (até 9 algarismos)."},
        {{"--sub1", "301", "--sub2", "x"}, "O campo SubFunção (até) aceita somente números inteiros (até 9 algarismos)."},
        {{"--sub2", "306"}, "A faixa de subfunções começa por --sub1."},
        {{"--formato", "xml"}, "Formato inválido: xml (use csv ou json)."},
        {{"--conta"}, "Falta o valor de --conta."},
        {{"--saldo", "1"}, "Opção desconhecida: --saldo"},
        {{"6212"}, "Argumento inesperado: 6212"},
    };
    for (const auto &c : casos) {
        const ExecucaoComando r = ExecucaoComando::de(QStringList{"consulta"} + c.argumentos);
        EXPECT_EQ(r.codigo, 2) << c.argumentos.join(' ').toStdString();
        // The message must come first and be followed directly by the usage of this command, so
        // extra text ahead of it fails the case.
        EXPECT_TRUE(r.erros.startsWith(c.mensagem + "\nUso: quadros consulta")) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

TEST_F(ComandoConsulta, JsonHoldsTheRowsTheTotalAndTheCount)
{
    // Adds a seventh row with its texts left empty, to show how missing values are printed. Its
    // amounts 0.00 and 1.00 give an EMPENHADO of 1.
    insereLancamentos(db, {lancamentoConsulta("9", QDate(2020, 5, 2), "0.00", "1.00", "", "", "", "", "", "9.9")});
    const QJsonObject doc = json({});
    const QJsonObject tabela = doc["tables"].toObject()["cdsConsulta"].toObject();
    EXPECT_EQ(tabela["columns"].toArray(),
              QJsonArray({"BALCO", "DATAE", "FUNCAO", "SUBFUNCAO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CATEC",
                          "NOME", "EMPENHADO"}));
    const QJsonArray linhas = tabela["rows"].toArray();
    // Stops before the fixed indexes below are used on a shorter table.
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0].toArray(), QJsonArray({"562120000", "2020-04-01T00:00:00", "12", "361", "02", "320", "001",
                                               "3.3.90.30.00", "Material de Consumo", 5}));
    EXPECT_EQ(linhas[5].toArray()[9].toDouble(), 1000.10);
    // A category without a name, no function, no source: nulls; null earmarks read "000".
    EXPECT_EQ(linhas[6].toArray(), QJsonArray({"9", "2020-05-02T00:00:00", QJsonValue::Null, QJsonValue::Null,
                                               QJsonValue::Null, "000", "000", "9.9", QJsonValue::Null, 1}));
    // The six rows of the fixture add up to 1303.10 and the extra line brings 1.00.
    EXPECT_EQ(doc["total"].toDouble(), 1304.10);
    EXPECT_EQ(doc["registros"].toInt(), 7);
}

TEST_F(ComandoConsulta, FiltersActAsOnTheScreen)
{
    // --sub1 alone is that one subfunction.
    EXPECT_EQ(json({"--sub1", "301"})["registros"].toInt(), 3);
    // Account and period narrow together. Of the 1303.10, the account prefix drops the 5.00 of
    // 562120000 and the start date drops the rows of 10 January, worth 0 and 50, which leaves
    // 1248.10.
    const QJsonObject periodo = json({"--conta", "62", "--de", "20/01/2020", "--ate", "31/03/2020"});
    EXPECT_EQ(periodo["registros"].toInt(), 3);
    EXPECT_EQ(periodo["total"].toDouble(), 1248.10);
    EXPECT_EQ(json({"--funcao", "12", "--fongrupo", "02", "--vingrupo", "3", "--vincodigo", "00", "--catec", "3"})
                  ["registros"]
                      .toInt(),
              0); // the only function-12 line has no commitment, so no category of its own
    // The same filters without --catec find the row. "3" and "00" are beginnings of its 320 and
    // 001, so these filters match by prefix.
    EXPECT_EQ(json({"--funcao", "12", "--fongrupo", "02", "--vingrupo", "3", "--vincodigo", "00"})["total"].toDouble(),
              5.0);
}

TEST_F(ComandoConsulta, HostileTextsSelectNothingAndChangeNothing)
{
    // Each text holds a quote that would end an SQL literal if pasted into the statement. Taken as
    // a plain account prefix it matches no row, so count and total are zero and the command still
    // succeeds.
    for (const QString &texto : {QString("6' OR 1=1 --"), QString("'; DELETE FROM CONDIA_TCE; --")}) {
        const QJsonObject doc = json({"--conta", texto});
        EXPECT_EQ(doc["registros"].toInt(), 0);
        EXPECT_EQ(doc["total"].toDouble(), 0.0);
    }
    // All six rows are still there, so the DELETE inside the second text was not executed.
    EXPECT_EQ(json({})["registros"].toInt(), 6);
}

TEST_F(ComandoConsulta, CsvEndsWithTheTotalAndTheCount)
{
    const ExecucaoComando r = consulta({"--conta", "6212"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // The whole output is compared, so column order, number format and the blank line before the
    // summary are fixed too. The total is 0 + 50 + 241 = 291.
    EXPECT_EQ(r.saida,
              "cdsConsulta\n"
              "BALCO,DATAE,FUNCAO,SUBFUNCAO,FONGRUPO,VINGRUPO,VINCODIGO,CATEC,NOME,EMPENHADO\n"
              "621200000,2020-01-10T00:00:00,10,301,01,310,001,3.3.90.30.00,Material de Consumo,0\n"
              "621200000,2020-01-10T00:00:00,10,302,01,310,001,3.3.90.39.00,Outros Serviços de Terceiros - PJ,50\n"
              "621210000,2020-02-15T00:00:00,10,301,01,000,000,3.3.90.30.00,Material de Consumo,241\n"
              "\n"
              "total,291\n"
              "registros,3\n");
}

TEST_F(ComandoConsulta, MissingDatabaseExitsWithFour)
{
    // Points the settings at a year for which the test has made no database.
    ini().writeString("TELV", "ano", "2019");
    const ExecucaoComando r = consulta({});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_EQ(r.erros.trimmed(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
    EXPECT_TRUE(r.saida.isEmpty());
}
