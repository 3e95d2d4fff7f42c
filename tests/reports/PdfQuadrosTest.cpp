#include "BaseQuadros.h"
#include "ClientRecord.h"
#include "ExecucaoComando.h"
#include "DemoDatabase.h"
#include "DisplayFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using Execucao = ExecucaoComando;

Execucao quadros(const QStringList &argumentos)
{
    return ExecucaoComando::de(argumentos);
}

// The PDF's text as `pdftotext -layout` reads it, each line's runs of blanks made one: the
// extraction does not keep the widths of blanks.
QString textoPdf(const QString &arquivo)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", arquivo, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext falhou em " << arquivo.toStdString();
        return {};
    }
    QStringList linhas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n');
    for (QString &l : linhas)
        l = l.simplified();
    return linhas.join('\n');
}

class PdfQuadros : public BaseQuadros
{
protected:
    Execucao pdf(const QString &quadro, const QStringList &extra = {})
    {
        return quadros(QStringList{quadro, "--fim", "31/03/2020", "--inicio", "01/01/2020", "--pdf", arquivo(quadro),
                                   "--config", pasta()} +
                       extra);
    }
    QString arquivo(const QString &quadro) const { return pasta() + "Quadro" + quadro + ".pdf"; }
};

TEST_F(PdfQuadros, PrintedReportsCarryFrameTitlesAndAmounts)
{
    insereLancamentos(db, {
        {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1234.50"},
        {"621390000", "11180231", QDate(2020, 3, 1), 1, "0.00", "150.00"},
        {"621200000", "13210011", QDate(2020, 3, 1), 1, "0.00", "1234.50", "02", "300", "001"},
        {"621320000", "17280311", QDate(2020, 3, 1), 1, "0.00", "150.00", "02", "300", "001"},
    });
    struct Caso
    {
        QString quadro;
        QStringList linhas; // whole lines of the extracted text
        QStringList trechos;
    };
    const Caso casos[] = {
        {"1",
         {"Rua A, 1 Anexo I", "Receitas de Impostos R$ 1", "Base de Cálculo para Aplicação em Saúde",
          "TOTAL DE RECEITAS 0,00 0,00 1.084,50"},
         {"11130311 - 0,00 0,00 1.234,50", "11180231 - 0,00 0,00 -150,00"}},
        {"2",
         {"Rua A, 1 Anexo II", "Relatório das Receitas Vinculadas da Saúde R$ 1", "RECEITAS VINCULADAS",
          "SUBTOTAL DAS RECEITAS 0,00 0,00 1.084,50", "TOTAL: 0,00 0,00 1.084,50"},
         {"02 300 001 13210011 - 0,00 0,00 1.234,50", "02 300 001 17280311 - 0,00 0,00 -150,00"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro.toStdString());
        const Execucao r = pdf(c.quadro);
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.startsWith("cdsQ" + c.quadro)) << "a tabela continua na saída";
        const QString texto = textoPdf(arquivo(c.quadro));
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains("Prefeitura de Teste")) << texto.toStdString();
        EXPECT_TRUE(linhas.contains("12.345.678/0001-90 Saúde Exercício: 2020 Período: 01/01/2020 até 31/03/2020"))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains("Página 1 de 1"));
        for (const QString &l : c.linhas)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
        for (const QString &t : c.trechos)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_F(PdfQuadros, ThousandsScaleShowsItsLabelAndDividedAmounts)
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1234567.89"}});
    const Execucao r = pdf("1", {"--escala", "1000"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QString texto = textoPdf(arquivo("1"));
    EXPECT_TRUE(texto.split('\n').contains("Receitas de Impostos R$ 1000")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("11130311 - 0,00 0,00 1.234,57")) << texto.toStdString();
}

TEST_F(PdfQuadros, NoFileWhenThePeriodIsRefusedOrTheReportDoesNotExistYet)
{
    const Execucao recusado = pdf("2"); // empty journal
    EXPECT_EQ(recusado.codigo, 3);
    EXPECT_TRUE(recusado.erros.startsWith("A data final informada")) << recusado.erros.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo("2")));

    for (const QString quadro : {"3", "5"}) {
        const Execucao r = pdf(quadro);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.erros.trimmed(), "O relatório impresso do Quadro " + quadro +
                                         " ainda não está disponível: use a saída em tabela, sem --pdf.");
        EXPECT_TRUE(r.saida.isEmpty());
        EXPECT_FALSE(QFile::exists(arquivo(quadro)));
    }
}

TEST_F(PdfQuadros, UnwritablePdfIsAFailureWithItsMessage)
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "10.00"}});
    const Execucao r =
        quadros({"1", "--fim", "31/03/2020", "--pdf", pasta() + "nao/existe/q.pdf", "--config", pasta()});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_FALSE(r.erros.trimmed().isEmpty());
    EXPECT_TRUE(r.saida.isEmpty());
}

// The demo fiscal year, as ./run prints it: the report's figures are the command's table.
TEST(PdfDemo, ReportsOfTheDemoYearShowTheTableTheCommandComputes)
{
    QTemporaryDir pasta;
    demo::DemoOptions opcoes;
    opcoes.linhas = 20000;
    opcoes.semente = 2020;
    demo::DemoDatabase::create(pasta.path(), opcoes);
    const QString config = pasta.path() + "/";

    for (const QString quadro : {"1", "2"}) {
        SCOPED_TRACE(quadro.toStdString());
        const QString arquivo = config + "Quadro" + quadro + ".pdf";
        const Execucao r = quadros({quadro, "--fim", "31/03/2020", "--inicio", "01/01/2020", "--pdf", arquivo,
                                    "--formato", "json", "--config", config});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        const QString texto = textoPdf(arquivo);
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains(demo::ClientRecord::entityName)) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Período: 01/01/2020 até 31/03/2020"));
        // The annex label ends the address line.
        const QString anexo = quadro == "1" ? " Anexo I" : " Anexo II";
        EXPECT_EQ(linhas.filter(QRegularExpression(QRegularExpression::escape(anexo) + "$")).size(),
                  linhas.filter("Página ").size());

        // Totals: Quadro 1's last row; for Quadro 2 the sums of its rows, on the "TOTAL:" line.
        const QJsonArray tabela = QJsonDocument::fromJson(r.saida.toUtf8())
                                      .object()["tables"]
                                      .toObject()["cdsQ" + quadro]
                                      .toObject()["rows"]
                                      .toArray();
        ASSERT_FALSE(tabela.isEmpty());
        const int primeiraColunaValor = quadro == "1" ? 4 : 10;
        double somas[3] = {0, 0, 0};
        for (const QJsonValue &linha : tabela)
            for (int i = 0; i < 3; ++i)
                somas[i] += linha.toArray()[primeiraColunaValor + i].toDouble();
        const QJsonArray ultima = tabela.last().toArray();
        QStringList total = {quadro == "1" ? QStringLiteral("TOTAL DE RECEITAS") : QStringLiteral("TOTAL:")};
        for (int i = 0; i < 3; ++i)
            total << rpt::formatValue(quadro == "1" ? ultima[primeiraColunaValor + i].toDouble() : somas[i],
                                      "#,0.00;-#,0.00");
        EXPECT_TRUE(linhas.contains(total.join(' '))) << total.join(' ').toStdString() << "\n" << texto.toStdString();

        // Every page carries the page indication of the same page count.
        const QRegularExpression indicacao("Página (\\d+) de (\\d+)");
        QStringList contagens;
        for (auto it = indicacao.globalMatch(texto); it.hasNext();)
            contagens << it.next().captured(2);
        ASSERT_FALSE(contagens.isEmpty());
        EXPECT_EQ(contagens.size(), contagens.first().toInt());
        EXPECT_EQ(contagens.count(contagens.first()), contagens.size());
    }
}

} // namespace
