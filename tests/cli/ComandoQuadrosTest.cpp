/*
 * Tests the command line for the numbered tables and the rules shared with the other commands:
 * usage faults end with 2, a refused period with 3 and a missing database or bad setting with 4.
 * Tests without a fixture check argument parsing, help and version, which need no database. The
 * others insert a few journal lines, run the command through --config and compare its CSV or JSON
 * with amounts worked out by hand. The last part sends dates outside the fiscal year to each form
 * that takes an end date and expects one common message.
 */
#include "AnoFiscalTeste.h"
#include "Diario.h"
#include "ComandoCriticas.h"
#include "ComandoIndice.h"
#include "ExecucaoComando.h"
#include "OpcoesConsulta.h"
#include "OpcoesQuadros.h"
#include "OpcoesRastreio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Resultado = ExecucaoComando;

// Adds nothing to the arguments, so a test that calls it directly runs without a --config folder.
Resultado executa(const QStringList &argumentos)
{
    return ExecucaoComando::de(argumentos);
}

// A program folder whose TELV.INI points at a fiscal-year database laid out as the suite does.
class ComandoQuadros : public ::testing::Test, public AnoFiscalTeste
{
protected:
    // Appends the folder of the test's own INI file, which makes the command use the database
    // prepared by the fixture.
    Resultado quadros(QStringList argumentos)
    {
        argumentos << "--config" << pasta();
        return executa(argumentos);
    }
};

TEST(ComandoQuadrosUso, BadUsageExitsWithTwoAndAMessage)
{
    // The first entry is an empty command line. The rest vary one thing at a time from the valid
    // "1 --fim 31/03/2020": an unknown table, a missing or impossible date, an unaccepted option
    // value, a second table number, a start after the end.
    const QStringList casos[] = {{},
                                 {"4", "--fim", "31/03/2020"},
                                 {"1"},
                                 {"1", "--fim", "31/02/2020"},
                                 {"1", "--fim", "2020-03-31"},
                                 {"1", "--fim", "31/03/2020", "--escala", "10"},
                                 {"1", "--fim", "31/03/2020", "--formato", "xml"},
                                 {"1", "--fim", "31/03/2020", "--desconhecida", "x"},
                                 {"1", "--fim"},
                                 {"1", "2", "--fim", "31/03/2020"},
                                 {"1", "--inicio", "01/04/2020", "--fim", "31/03/2020"},
                                 {"1", "--fim", "31/03/2020", "--instrucoes", "todas"}};
    for (const QStringList &args : casos) {
        const Resultado r = executa(args);
        EXPECT_EQ(r.codigo, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains("Uso: quadros")) << r.erros.toStdString();
        // Standard output stays empty on a refusal, so a caller that redirects it does not take
        // the usage for a result.
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

// Help and version run nothing (no TELV.INI is looked for) and end with 0; the help of a form is
// that form's usage only.
TEST(ComandoQuadrosUso, HelpAndVersionAnswerWithoutRunning)
{
    // naoContem proves that the help of one form leaves out the others. For the numbered tables
    // the opposite holds: "5 ... --help" prints the general help, with the usage of consulta in
    // it.
    const struct
    {
        QStringList argumentos;
        QStringList contem;
        QStringList naoContem;
    } casos[] = {
        {{"--help"}, {"Uso: quadros <1|2|3|5>", "Uso: quadros consulta", "Uso: quadros indice", "Uso: quadros rastreio",
                      "Uso: quadros criticas", "Códigos de saída", "130"}, {}},
        {{"-h"}, {"Uso: quadros <1|2|3|5>", "Uso: quadros criticas"}, {}},
        {{"5", "--fim", "31/03/2020", "--help"}, {"Uso: quadros <1|2|3|5>", "Uso: quadros consulta"}, {}},
        {{"criticas", "--help"}, {"Uso: quadros criticas", "Códigos de saída", "    --lista NOME\n        A crítica",
                                  "        A data final. Obrigatória."},
         {"Uso: quadros consulta"}},
        {{"rastreio", "-h"}, {"Uso: quadros rastreio", "    --linha N\n", "    --instrucoes unificadas|especificadas\n"},
         {"Uso: quadros indice", "--pdf"}},
        {{"consulta", "--help"}, {"    --sub2 N\n        A última subfunção da faixa."}, {"Obrigatória"}},
        {{"--version"}, {"quadros "}, {"Uso"}},
    };
    for (const auto &c : casos) {
        const Resultado r = executa(c.argumentos);
        const std::string nome = c.argumentos.join(' ').toStdString();
        EXPECT_EQ(r.codigo, 0) << nome;
        // Requested help goes to standard output, whereas the usage shown after a fault goes to
        // the error output.
        EXPECT_TRUE(r.erros.isEmpty()) << nome << ": " << r.erros.toStdString();
        for (const QString &t : c.contem)
            EXPECT_TRUE(r.saida.contains(t)) << nome << " sem " << t.toStdString();
        for (const QString &t : c.naoContem)
            EXPECT_FALSE(r.saida.contains(t)) << nome << " com " << t.toStdString();
    }
    // The whole output must be the program name, four numbers joined by dots and one line break.
    // The actual version is left open so that a new one does not break the test.
    EXPECT_TRUE(QRegularExpression("^quadros \\d+\\.\\d+\\.\\d+\\.\\d+\n$").match(executa({"--version"}).saida).hasMatch());
}

// Every form reads its arguments by one description: a choice in any case is taken as described,
// and the usage written from it keeps to 100 columns.
TEST(ComandoQuadrosUso, FormsReadTheirArgumentsByTheirDescription)
{
    // Calls the parser directly, without running a command, so the parsed values themselves can be
    // compared.
    QString erro;
    const auto q = OpcoesQuadros::interpreta({"3", "--fim", "30/06/2020", "--formato", "JSON", "--escala", "1000",
                                              "--instrucoes", "Especificadas"},
                                             erro);
    // The lines below dereference q, so a refusal has to stop the test here, with the parser's
    // message.
    ASSERT_TRUE(q) << erro.toStdString();
    EXPECT_EQ(q->quadro, 3);
    // Typed as "JSON" and returned in lower case, so later code can compare it with one spelling.
    EXPECT_EQ(q->formato, "json");
    EXPECT_EQ(q->escala, 1000);
    // No --inicio was given: the start falls back to 1 January of the year of the end date.
    EXPECT_EQ(q->inicio, QDate(2020, 1, 1));
    EXPECT_EQ(q->instrucoes, Instrucoes::Especificadas);

    // An empty erro asks for some message without fixing its wording. It serves the /dev/null
    // case, where a plain file path is expected to be refused.
    const struct
    {
        QStringList argumentos;
        QString erro;
    } recusas[] = {
        {{"3"}, "Informe a data final: --fim DD/MM/AAAA."},
        {{"--fim", "30/06/2020"}, "Informe o quadro (1, 2, 3 ou 5)."},
        {{"4", "--fim", "30/06/2020"}, "Quadro inválido: 4 (use 1, 2, 3 ou 5)."},
        {{"3", "3", "--fim", "30/06/2020"}, "Argumento inesperado: 3"},
        {{"3", "--fim"}, "Falta o valor de --fim."},
        {{"3", "--fim", "30/06/2020", "--tabela", "cdsQ3"}, "Opção desconhecida: --tabela"},
        {{"3", "--fim", "30/06/2020", "--inicio", "01/07/2020"}, "A data inicial é posterior à data final."},
        {{"3", "--fim", "30/06/2020", "--pdf", "/dev/null"}, ""},
    };
    for (const auto &c : recusas) {
        // Fresh for each case, so a message left by the previous one cannot make an empty answer
        // pass.
        QString mensagem;
        EXPECT_FALSE(OpcoesQuadros::interpreta(c.argumentos, mensagem)) << c.argumentos.join(' ').toStdString();
        if (c.erro.isEmpty())
            EXPECT_FALSE(mensagem.isEmpty());
        else
            EXPECT_EQ(mensagem, c.erro);
    }

    // These are the five descriptions the usages are written from. A new form has to be added here
    // to have its line width checked.
    for (const DescricaoForma *forma : {&OpcoesQuadros::descricao(), &OpcoesConsulta::descricao(), &descricaoIndice(),
                                        &OpcoesRastreio::descricao(), &descricaoCriticas()})
        for (const QString &linha : forma->uso().split('\n'))
            EXPECT_LE(linha.size(), 100) << linha.toStdString();
}

TEST_F(ComandoQuadros, EmptyJournalRefusesThePeriod)
{
    // The period itself is valid, but the journal has no line at all. The answer is a refusal with
    // 3, not a table of zeros.
    const Resultado r = quadros({"1", "--fim", "31/03/2020"});
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.startsWith("A data final informada para calculo do relatório")) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
}

TEST_F(ComandoQuadros, MissingDatabaseExitsWithFour)
{
    // Changes the year in the settings only; the database on disk stays the one for 2020.
    ini().writeString("TELV", "ano", "2019");
    const Resultado r = quadros({"2", "--fim", "31/03/2020"});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_EQ(r.erros.trimmed(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
}

TEST_F(ComandoQuadros, JsonHoldsTheTableInIndexOrderWithNumbersAndNulls)
{
    // Inserted with the higher code first, so the ascending order expected below cannot come from
    // the order of insertion.
    insereLancamentos(db, {
        {"621200000", "11180231", QDate(2020, 3, 1), 1, "0.00", "1234.56"},
        {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "10.00"},
    });
    const Resultado r = quadros({"1", "--fim", "31/03/2020", "--formato", "json"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // Path through the document: "tables", then the table name, then "columns" and "rows", where a
    // row is an array in column order.
    const QJsonObject tabela =
        QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject()["cdsQ1"].toObject();
    EXPECT_EQ(tabela["columns"].toArray().first().toString(), "QUADRO");
    const QJsonArray linhas = tabela["rows"].toArray();
    // Two revenue lines give eleven rows because the table also has fixed rows, such as the total
    // at the end. The indexes below rely on this size.
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_TRUE(linhas[0].toArray()[4].isNull()); // row 1 has no amounts
    EXPECT_EQ(linhas[3].toArray()[2].toString(), "11130311");
    EXPECT_EQ(linhas[4].toArray()[2].toString(), "11180231");
    // Amounts arrive as JSON numbers, not as formatted text.
    EXPECT_EQ(linhas[4].toArray()[6].toDouble(), 1234.56);
    // 1234.56 + 10.00, the two lines inserted above.
    EXPECT_EQ(linhas[10].toArray()[6].toDouble(), 1244.56); // TOTAL DE RECEITAS
}

TEST_F(ComandoQuadros, CsvHeadsEachTableWithItsNameAndQuotesTexts)
{
    insereLancamentos(db, {{"621200000", "13210011", QDate(2020, 3, 1), 1, "0.00", "70.50", "02", "300", "001"}});
    // The comma inside the description is there on purpose: it forces the field to be quoted in
    // the CSV.
    db.run("INSERT INTO FONGRUPO VALUES ('02', 'Estadual, vinculado')");
    const Resultado r = quadros({"2", "--fim", "31/03/2020", "--escala", "1000"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList linhas = r.saida.split('\n');
    EXPECT_EQ(linhas[0], "cdsQ2");
    EXPECT_TRUE(linhas[1].startsWith("QUADRO,SEQ,TITULO,FONGRUPO,FONGRUPODESC"));
    // With a scale of 1000 the 70.50 becomes 0.0705 and is written as 0.07. The field with the
    // comma is the only one in quotes, and empty fields stay empty between their commas.
    EXPECT_EQ(linhas[2], "1,2,APLICAÇÕES FINANCEIRAS,02,\"Estadual, vinculado\",300,001,,13210011,,0,0,0.07");
}

TEST_F(ComandoQuadros, Quadro5PrintsItsThreeTablesAndQuadro3ItsLines)
{
    // FICHA 1 is the number carried by the expense line below, whose own function and category are
    // empty. This record is what supplies them.
    db.run("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (1, '10', '301', '3.3.90.39.00', '90')");
    insereLancamentos(db, {
        {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1000000.01"},
        {"522110100", "", QDate(2020, 1, 2), 1, "500.00", "0.00", "01", "310", "001", "", "", "", 1},
    });
    // The expense line alone produces a row in Quadro 3, while the revenue line is the base for
    // the minimum in Quadro 5.
    const Resultado q3 = quadros({"3", "--fim", "31/03/2020", "--formato", "json"});
    ASSERT_EQ(q3.codigo, 0) << q3.erros.toStdString();
    const QJsonObject t3 = QJsonDocument::fromJson(q3.saida.toUtf8()).object()["tables"].toObject();
    ASSERT_EQ(t3["cdsQ3"].toObject()["rows"].toArray().size(), 1);

    const Resultado q5 = quadros({"5", "--fim", "31/03/2020", "--formato", "json"});
    ASSERT_EQ(q5.codigo, 0) << q5.erros.toStdString();
    const QJsonObject t5 = QJsonDocument::fromJson(q5.saida.toUtf8()).object()["tables"].toObject();
    // QJsonObject returns its keys sorted, so this proves which tables are present, not the order
    // in which they were printed.
    EXPECT_EQ(t5.keys(), QStringList({"cdsQ5A", "cdsQ5B", "cdsQ5C"}));
    const QJsonArray minimo = t5["cdsQ5B"].toObject()["rows"].toArray();
    ASSERT_EQ(minimo.size(), 1);
    // 15% of 1000000.01 is 150000.0015, rounded to cents.
    EXPECT_EQ(minimo[0].toArray().last().toDouble(), 150000.00); // 15% of 1000000.01
}

// The reference statements and the unified ones print the same tables; an unknown value of the
// setting computes nothing.
TEST_F(ComandoQuadros, InstructionsOptionAndSettingChooseTheStatements)
{
    db.run("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (1, '10', '301', '3.3.90.39.00', '90')");
    // A varied set so that the two kinds of statements have something to differ on: ordinary
    // revenue, revenue on the end date with an empty debit, a deduction account and an expense
    // tied to FICHA 1.
    insereLancamentos(db, {
        {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1000.01"},
        {"621200000", "11130311", QDate(2020, 3, 31), 1, "", "2.00"},
        {"521110101", "17180121", QDate(2020, 1, 2), 1, "500.00", "0.00"},
        {"622130100", "", QDate(2020, 1, 2), 1, "0.00", "300.00", "01", "310", "001", "", "", "", 1},
    });
    // This output is the yardstick for the runs below. They are compared as whole texts, so a
    // difference in a single cent or in row order fails.
    const Resultado especificadas = quadros({"5", "--fim", "31/03/2020", "--instrucoes", "especificadas"});
    ASSERT_EQ(especificadas.codigo, 0) << especificadas.erros.toStdString();
    // Written in capitals, which also shows that the option ignores case when the command runs for
    // real.
    EXPECT_EQ(quadros({"5", "--fim", "31/03/2020", "--instrucoes", "UNIFICADAS"}).saida, especificadas.saida);
    EXPECT_EQ(quadros({"5", "--fim", "31/03/2020"}).saida, especificadas.saida);

    // From here on the choice comes from the environment, with no option on the command line.
    qputenv("TELV_INSTRUCOES", "especificadas");
    EXPECT_EQ(quadros({"5", "--fim", "31/03/2020"}).saida, especificadas.saida);
    qputenv("TELV_INSTRUCOES", "depressa");
    const Resultado invalida = quadros({"5", "--fim", "31/03/2020"});
    // The variable belongs to the whole process, so it is removed right after the run and before
    // the checks. Left in place, it would make later tests fail with the same error.
    qunsetenv("TELV_INSTRUCOES");
    // The bad value comes from the settings and not from an argument, hence 4 instead of 2,
    // although the message has the same form as a usage fault.
    EXPECT_EQ(invalida.codigo, 4);
    EXPECT_EQ(invalida.erros.trimmed(),
              "Valor inválido em TELV_INSTRUCOES: depressa (use unificadas ou especificadas).");
    EXPECT_TRUE(invalida.saida.isEmpty());
}

} // namespace

namespace {

// An end outside the fiscal year (TELV.INI's ano) is refused by every form that takes one, with
// the year named: never all zeros, never another year's figures, never the engine's words.
TEST_F(ComandoQuadros, AnEndOutsideTheFiscalYearIsRefused)
{
    db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura', '1', '2020')");
    // One line inside the fiscal year and one just outside it. The second tests whether the period
    // check is misled by entries of another year.
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 10), 1, "0.00", "10.00"},
                           {"621200000", "11130311", QDate(2021, 1, 1), 1, "0.00", "5.00"}});
    // data repeats the date found in the arguments, since the expected message quotes it back.
    const struct
    {
        QStringList argumentos;
        const char *data;
    } casos[] = {{{"1", "--fim", "31/03/1999"}, "31/03/1999"},
                 {{"5", "--fim", "31/12/2031"}, "31/12/2031"},
                 {{"rastreio", "1", "--fim", "31/03/2021", "--tabela", "cdsQ1", "--linha", "1", "--coluna", "ACUMULADO"},
                  "31/03/2021"},
                 {{"criticas", "--fim", "31/12/9999"}, "31/12/9999"},
                 {{"indice", "--ate", "31/12/2019"}, "31/12/2019"}};
    for (const auto &c : casos) {
        // Names the command in each failure, as the checks below are the same for all the cases.
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const Resultado r = quadros(c.argumentos);
        EXPECT_EQ(r.codigo, 3);
        // The text is compared in full, line break included, so the forms must share one wording.
        // For the first case it reads "A data final 31/03/1999 está fora do exercício de 2020",
        // followed by the two limits of the year.
        EXPECT_EQ(r.erros, QStringLiteral("A data final %1 está fora do exercício de 2020: informe uma data entre "
                                          "01/01/2020 e 31/12/2020.\n")
                               .arg(c.data));
        EXPECT_TRUE(r.saida.isEmpty());
    }
    // The stray line of 2021 neither refuses March nor allows December.
    EXPECT_EQ(quadros({"1", "--fim", "31/03/2020"}).codigo, 0);
    // December lies within the fiscal year, so this refusal comes from the journal: its last line
    // of 2020 is dated 10 March, and the one of January 2021 must not count as proof that December
    // has entries.
    EXPECT_EQ(quadros({"1", "--fim", "31/12/2020"}).codigo, 3);
}

} // namespace
