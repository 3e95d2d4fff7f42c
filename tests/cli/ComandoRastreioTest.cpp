/*
 * Runs the `rastreio` form of the command and checks its exit code, its messages and the JSON or
 * CSV list of ledger lines that make up one figure of a table. The fixture posts a few entries in
 * a test fiscal year, and its helpers add the arguments that the runs share. A test first asks
 * Quadro 1 itself where a row stands, then passes that position as --linha, so the expected
 * figures don't depend on a hard-coded row number. The usage cases need no fixture and pass no
 * --config.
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

class ComandoRastreio : public ::testing::Test, public AnoFiscalTeste
{
protected:
    ComandoRastreio()
    {
        insereLancamentos(db, {
            {"521110101", "11130311", QDate(2020, 1, 2), 1, "10000.00", "0.00"},
            {"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "2000.00"},
            {"621320000", "11130311", QDate(2020, 2, 11), 1, "0.00", "300.00"},
            {"621200000", "11130341", QDate(2020, 3, 2), 1, "", "123.45"},
        });
    }
    ExecucaoComando rastreio(QStringList argumentos)
    {
        // The list is a copy, so the caller's arguments stay as they were. The caller puts the
        // quadro number first, because it must follow the word `rastreio`. The period ends after
        // the last entry, 02/03/2020, so every entry falls inside it.
        argumentos.prepend("rastreio");
        argumentos << "--config" << pasta() << "--fim" << "31/03/2020";
        return ExecucaoComando::de(argumentos);
    }
    QJsonObject json(QStringList argumentos)
    {
        const ExecucaoComando r = rastreio(argumentos << "--formato" << "json");
        // ASSERT_EQ can't be used in a function that returns a value, so a failed run goes on from
        // here: output that isn't JSON gives an empty object, and the caller's own checks then
        // fail too.
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        return QJsonDocument::fromJson(r.saida.toUtf8()).object();
    }
    // The 1-based position of the cdsQ1 row with that SEQ and code, as `quadros 1` prints it.
    int linhaDe(int seq, const QString &receita = {})
    {
        // The folder and the period must be those of rastreio(), or the position found here could
        // point to another row there.
        const ExecucaoComando r = ExecucaoComando::de({"1", "--config", pasta(), "--fim", "31/03/2020", "--formato", "json"});
        const QJsonArray linhas = QJsonDocument::fromJson(r.saida.toUtf8())["tables"]["cdsQ1"]["rows"].toArray();
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const QJsonArray l = linhas[i].toArray();
            // Column 1 is the SEQ and column 2 the revenue code. Without a code the first row with
            // that SEQ wins, which suits a total row such as SEQ 50.
            if (l[1].toInt() == seq && (receita.isEmpty() || l[2].toString() == receita))
                return int(i) + 1;
        }
        // The 0 returned after this failure is itself refused by the command as an invalid line,
        // so no figure is traced by mistake.
        ADD_FAILURE() << "sem a linha " << seq;
        return 0;
    }
};

TEST(ComandoRastreioUso, BadUsageExitsWithTwoAndSaysWhatToAsk)
{
    // Each case adds its own arguments to this start and leaves out or spoils one of them, so the
    // message expected can only come from that one.
    const QStringList base{"rastreio", "1", "--fim", "31/03/2020"};
    const struct
    {
        QStringList argumentos;
        QString mensagem;
    } casos[] = {
        {{"--linha", "1", "--coluna", "ACUMULADO"}, "Informe a tabela do valor (cdsQ1, cdsQ5A...): --tabela NOME."},
        {{"--tabela", "cdsQ1", "--coluna", "ACUMULADO"}, "Informe a linha do valor, a partir de 1: --linha N."},
        {{"--tabela", "cdsQ1", "--linha", "1"}, "Informe a coluna de valor: --coluna NOME."},
        {{"--tabela", "cdsQ1", "--linha", "0", "--coluna", "ACUMULADO"},
         "Linha inválida: 0 (use um número a partir de 1)."},
        {{"--tabela", "cdsQ1", "--linha", "x", "--coluna", "ACUMULADO"},
         "Linha inválida: x (use um número a partir de 1)."},
        {{"--tabela", "cdsQ3", "--linha", "1", "--coluna", "PAGO"}, "A tabela cdsQ3 não é do Quadro 1 (use cdsQ1)."},
        {{"--tabela", "cdsQ1", "--linha", "1", "--coluna", "SALDO"},
         "A tabela cdsQ1 não tem a coluna SALDO (colunas de valor: PREV_INICIAL, PREV_ATUAL ou ACUMULADO)."},
        {{"--tabela", "cdsQ1", "--linha", "1", "--coluna", "TITULO"},
         "A coluna TITULO não é de valor: não há lançamentos que a componham (colunas de valor de cdsQ1: "
         "PREV_INICIAL, PREV_ATUAL ou ACUMULADO)."},
        {{"--tabela", "cdsQ1", "--linha", "1", "--coluna", "SEQ"},
         "A coluna SEQ não é de valor: não há lançamentos que a componham (colunas de valor de cdsQ1: "
         "PREV_INICIAL, PREV_ATUAL ou ACUMULADO)."},
        {{"--tabela", "cdsQ1", "--linha", "1", "--coluna", "ACUMULADO", "--pdf", "x.pdf"}, "Opção desconhecida: --pdf"},
        {{"--tabela", "cdsQ1", "--linha", "1", "--coluna", "ACUMULADO", "--escala", "10"},
         "Escala inválida: 10 (use 1 ou 1000)."},
    };
    for (const auto &c : casos) {
        const ExecucaoComando r = ExecucaoComando::de(base + c.argumentos);
        EXPECT_EQ(r.codigo, 2) << c.argumentos.join(' ').toStdString();
        // The message must come before the usage text, and standard output must stay empty so that
        // a script reading it gets no partial data.
        EXPECT_TRUE(r.erros.startsWith(c.mensagem + "\nUso: quadros rastreio")) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
    // These two cases stand apart from the table because they trace Quadro 5, while the shared
    // start asks for Quadro 1, and because only part of their message is compared.
    const ExecucaoComando percentual = ExecucaoComando::de(
        {"rastreio", "5", "--fim", "31/03/2020", "--tabela", "cdsQ5C", "--linha", "1", "--coluna", "PAGO_PER"});
    EXPECT_EQ(percentual.codigo, 2);
    EXPECT_TRUE(percentual.erros.startsWith("A coluna PAGO_PER é um percentual, não uma soma de lançamentos"));
    // The minimum is 15% of a total: the message names the cdsQ5A figure to trace instead.
    const ExecucaoComando minimo = ExecucaoComando::de(
        {"rastreio", "5", "--fim", "31/03/2020", "--tabela", "cdsQ5B", "--linha", "1", "--coluna", "VALOR1"});
    EXPECT_EQ(minimo.codigo, 2);
    EXPECT_TRUE(minimo.erros.contains("--tabela cdsQ5A --linha N --coluna VALOR1")) << minimo.erros.toStdString();
    EXPECT_TRUE(minimo.erros.contains("quadros rastreio 5 --tabela cdsQ5A")) << minimo.erros.toStdString();
}

TEST_F(ComandoRastreio, JsonHoldsTheLinesTheFigureTheTotalAndTheCount)
{
    // The code is given along with SEQ 4 so that a row of another revenue with the same SEQ isn't
    // taken.
    const QJsonObject doc = json({"1", "--tabela", "cdsQ1", "--linha", QString::number(linhaDe(4, "11130311")),
                                  "--coluna", "ACUMULADO"});
    const QJsonObject tabela = doc["tables"].toObject()["lancamentos"].toObject();
    // The order of the columns is part of what is checked: the lines below read ORIGEM at index 14
    // and VALOR at index 15.
    EXPECT_EQ(tabela["columns"].toArray(),
              QJsonArray({"BALCO", "CODRE", "DATAE", "IE", "DEBIT", "CREDI", "FONGRUPO", "VINGRUPO", "VINCODIGO",
                          "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FICHA_DES", "PKEMP", "ORIGEM", "VALOR"}));
    const QJsonArray linhas = tabela["rows"].toArray();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].toArray(),
              QJsonArray({"621200000", "11130311", "2020-02-10T00:00:00", 1, 0, 2000, QJsonValue::Null,
                          QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null,
                          QJsonValue::Null, QJsonValue::Null, "Arrecadação", 2000}));
    // The deduction was posted as a credit of 300.00, like the collection, yet it counts as -300:
    // the sign follows the origin of the line, not the side of the entry. 2000 - 300 gives the
    // 1700 expected below.
    EXPECT_EQ(linhas[1].toArray()[14].toString(), "Dedução");
    EXPECT_EQ(linhas[1].toArray()[15].toDouble(), -300.0);
    EXPECT_EQ(doc["valor"].toDouble(), 1700.0);
    EXPECT_EQ(doc["total"].toDouble(), 1700.0);
    EXPECT_EQ(doc["registros"].toInt(), 2);
}

TEST_F(ComandoRastreio, TheTotalRowAndCsvAndThousands)
{
    const QString total = QString::number(linhaDe(50));
    const QJsonObject doc = json({"1", "--tabela", "cdsQ1", "--linha", total, "--coluna", "ACUMULADO"});
    EXPECT_EQ(doc["registros"].toInt(), 3); // with the null-debit line, listed at 0
    EXPECT_EQ(doc["total"].toDouble(), doc["valor"].toDouble());

    const ExecucaoComando csv = rastreio({"1", "--tabela", "cdsQ1", "--linha", total, "--coluna", "ACUMULADO"});
    EXPECT_EQ(csv.codigo, 0) << csv.erros.toStdString();
    EXPECT_TRUE(csv.saida.startsWith("lancamentos\nBALCO,CODRE,DATAE,IE,DEBIT,CREDI,"));
    // In CSV the figure, the total and the count follow the lines as name and value pairs, at the
    // very end of the output.
    EXPECT_TRUE(csv.saida.endsWith("\nvalor,1700\ntotal,1700\nregistros,3\n")) << csv.saida.toStdString();

    const QJsonObject mil =
        json({"1", "--tabela", "cdsQ1", "--linha", total, "--coluna", "ACUMULADO", "--escala", "1000"});
    // The scale applies to the traced figure only: 1700 / 1000 = 1.7, while the total of the lines
    // stays in units of 1.
    EXPECT_EQ(mil["valor"].toDouble(), 1.7);
    EXPECT_EQ(mil["total"].toDouble(), 1700.0);
}

TEST_F(ComandoRastreio, MissingRowsAndTitlesExitWithTwoAndNothingIsWritten)
{
    const ExecucaoComando fora = rastreio({"1", "--tabela", "cdsQ1", "--linha", "999", "--coluna", "ACUMULADO"});
    EXPECT_EQ(fora.codigo, 2);
    EXPECT_TRUE(fora.erros.startsWith("A tabela cdsQ1 não tem a linha 999")) << fora.erros.toStdString();
    const ExecucaoComando titulo = rastreio({"1", "--tabela", "cdsQ1", "--linha", "1", "--coluna", "ACUMULADO"});
    EXPECT_EQ(titulo.codigo, 2);
    // The whole text is compared, so this error must not be followed by the usage, unlike those of
    // a badly formed call.
    EXPECT_EQ(titulo.erros, "A linha 1 de cdsQ1 não tem valor na coluna ACUMULADO: é um título.\n");
    // Reading only: the revenue codes are not rebuilt.
    const QString total = QString::number(linhaDe(50));
    // The row is looked up before this insert, so the only command run between the insert and the
    // check is the `rastreio` being tested.
    db.run("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1113.03.11.00', 'IPTU', 'intocado')");
    EXPECT_EQ(rastreio({"1", "--tabela", "cdsQ1", "--linha", total, "--coluna", "ACUMULADO"}).codigo, 0);
    // Opened after the command has ended, so that it reads what the run left in the table.
    fb::Transaction tr(db.attachment());
    EXPECT_EQ(fb::query(tr, "SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).toString(), "intocado");
}

TEST_F(ComandoRastreio, ARefusedPeriodExitsWithThree)
{
    // Calls the command directly because rastreio() would add its own --fim. A refused period has
    // its own code, apart from the 2 of bad usage.
    const ExecucaoComando r = ExecucaoComando::de({"rastreio", "1", "--config", pasta(), "--fim", "31/12/2020",
                                                   "--tabela", "cdsQ1", "--linha", "3", "--coluna", "ACUMULADO"});
    EXPECT_EQ(r.codigo, 3);
}

} // namespace
