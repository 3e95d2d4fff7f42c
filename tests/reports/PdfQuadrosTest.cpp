/*
 * Runs the quadros command with --pdf and checks the exit code, standard output, standard error
 * and the text that pdftotext reads back from the file. The fixture tests compare it with fixed
 * lines for a few journal entries; the demo test builds its expected lines from the JSON tables
 * printed by the same run. Blanks are collapsed on reading, so these tests cover content and the
 * order of texts in a line, not positions. The codes expected are 0 for success, 2 for a refused
 * target, 3 for a refused period and 4 for a failed write.
 */
#include "BaseQuadros.h"
#include "ClientRecord.h"
#include "ExecucaoComando.h"
#include "DemoDatabase.h"
#include "DisplayFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The program must be on the PATH; the final "-" sends the text to standard output instead of
    // a file.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", arquivo, "-"});
    // waitForFinished is also false when the program could not start. The failure is non-fatal and
    // the text comes back empty, so the caller's own expectations fail after it.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext falhou em " << arquivo.toStdString();
        return {};
    }
    QStringList linhas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n');
    // simplified() also strips the form feed that pdftotext puts at a page break; left in, it
    // would stick to the first line of the next page and whole-line comparisons would miss it.
    for (QString &l : linhas)
        l = l.simplified();
    return linhas.join('\n');
}

class PdfQuadros : public BaseQuadros
{
protected:
    // Runs one report for January to March 2020 into the path given by arquivo, where the tests
    // then look for it. `extra` goes at the end of the command line. Paths are joined without a
    // separator, so pasta() has to end with one.
    Execucao pdf(const QString &quadro, const QStringList &extra = {})
    {
        return quadros(QStringList{quadro, "--fim", "31/03/2020", "--inicio", "01/01/2020", "--pdf", arquivo(quadro),
                                   "--config", pasta()} +
                       extra);
    }
    QString arquivo(const QString &quadro) const { return pasta() + "Quadro" + quadro + ".pdf"; }
};

// Revenues of 1234.50 less a deduction of 150.00 (a base of 1084.50), earmarked revenues, and
// the expense line of insereDespesasExemplo.
class PdfQuadrosComDespesas : public PdfQuadros
{
protected:
    PdfQuadrosComDespesas()
    {
        // The first pair of entries shows up in Quadro 1, the second, with its three extra codes,
        // in Quadro 2. All amounts stand in the same column; the accounts 621390000 and 621320000
        // are what make the 150.00 print as -150,00, giving 1,234.50 - 150.00 = 1,084.50 in each
        // report.
        insereLancamentos(db, {
            {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1234.50"},
            {"621390000", "11180231", QDate(2020, 3, 1), 1, "0.00", "150.00"},
            {"621200000", "13210011", QDate(2020, 3, 1), 1, "0.00", "1234.50", "02", "300", "001"},
            {"621320000", "17280311", QDate(2020, 3, 1), 1, "0.00", "150.00", "02", "300", "001"},
        });
        insereDespesasExemplo(db);
    }
};

TEST_F(PdfQuadrosComDespesas, PrintedReportsCarryFrameTitlesAmountsAndTheVersion)
{
    // Entries of `linhas` must equal a whole extracted line, so an extra column fails them. Those
    // of `trechos` need only occur in the text, which suits rows with something beside them, such
    // as the revenue block of Quadro 5.
    struct Caso
    {
        QString quadro;
        QString anexo;
        QString rodape;
        QStringList linhas; // whole lines of the extracted text
        QStringList trechos;
    };
    // The shares of Quadro 5 are taken on 1,084.50: 300.00 gives 27.66 % and 200.00 gives 18.44 %.
    // The appropriation prints no share because the forecast is 0, whereas an amount of 0 over a
    // base that exists prints 0,00 %.
    const Caso casos[] = {
        {"1",
         "Anexo I",
         "Receitas de Impostos - Base de Cálculo para Aplicação na Saúde - (Layout de acordo com Quadro 1 - AUDESP)",
         {"Receitas de Impostos R$ 1", "Base de Cálculo para Aplicação em Saúde", "TOTAL DE RECEITAS 0,00 0,00 1.084,50"},
         {"11130311 - 0,00 0,00 1.234,50", "11180231 - 0,00 0,00 -150,00"}},
        {"2",
         "Anexo II",
         "Receitas Vinculadas da Saúde - (Layout de acordo com Quadro 2 - AUDESP)",
         {"Relatório das Receitas Vinculadas da Saúde R$ 1", "RECEITAS VINCULADAS",
          "SUBTOTAL DAS RECEITAS 0,00 0,00 1.084,50", "TOTAL: 0,00 0,00 1.084,50"},
         {"02 300 001 13210011 - 0,00 0,00 1.234,50", "02 300 001 17280311 - 0,00 0,00 -150,00"}},
        {"3",
         "Anexo III",
         "Despesas com Saúde - (Layout de acordo com Quadro 3 - AUDESP)",
         {"Despesas com Saúde R$ 1",
          "Despesas Orçamentárias com Recursos Próprios e Vinculados, do Exercício e de Exercícios Anteriores",
          "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE -500,00 1.234.067,89 300,00 200,00 100,00",
          "10 301 01 310 001 3.3.90.30.00 - -500,00 1.234.067,89 300,00 200,00 100,00",
          "TOTAL: -500,00 1.234.067,89 300,00 200,00 100,00"},
         {}},
        {"5",
         "Anexo V",
         "Aplicação dos Recursos Próprios em Saúde - (Layout de acordo com Quadro 5 - AUDESP)",
         {"Aplicações dos Recursos Próprios em Saúde R$ 1", "DESPESAS COM RECURSOS DA SAÚDE",
          "DESP. TOTAL C/ REC. PRÓPRIOS 1.234.067,89 300,00 27,66 % 200,00 18,44 % 100,00 9,22 %",
          "(-) Despesas com Aposentadoras - (3190.01) 0,00 0,00 % 0,00 0,00 % 0,00 0,00 %",
          "(-) Despesas com Pensões - (3190.03) 0,00 0,00 % 0,00 0,00 % 0,00 0,00 %",
          "DESPESA LÍQUIDA DA SAÚDE 300,00 27,66 % 200,00 18,44 % 100,00 9,22 %"},
         {"Próprias 0,00 1.084,50", "Transferências da União 0,00 0,00", "Transferências do Estado 0,00 0,00",
          "Total 0,00 1.084,50", "TOTAL (15%)"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro.toStdString());
        const Execucao r = pdf(c.quadro);
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.startsWith("cdsQ" + c.quadro)) << "a tabela continua na saída";
        const QString texto = textoPdf(arquivo(c.quadro));
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains("Prefeitura de Teste")) << texto.toStdString();
        // The annex label is right-aligned at the height of the address, so both come out as one
        // line.
        EXPECT_TRUE(linhas.contains("Rua A, 1 " + c.anexo)) << texto.toStdString();
        EXPECT_TRUE(linhas.contains("12.345.678/0001-90 Saúde Exercício: 2020 Período: 01/01/2020 até 31/03/2020"))
            << texto.toStdString();
        // The footer label carries the version suffix, as the window's does.
        EXPECT_TRUE(linhas.contains(c.rodape + " - Zidirivu Dozuz Versão 2020 Página 1 de 1")) << texto.toStdString();
        for (const QString &l : c.linhas)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
        for (const QString &t : c.trechos)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_F(PdfQuadrosComDespesas, ThousandsScaleShowsItsLabelAndDividesEveryAmount)
{
    struct Caso
    {
        QString quadro;
        QString titulo;
        QStringList linhas;
    };
    // Amounts are divided and rounded before the shares are taken: 1,084.50 becomes 1.08 and
    // 300.00 becomes 0.30, so the share is 0.30 / 1.08 = 27.78 %, against 27.66 % in reais.
    const Caso casos[] = {
        {"1", "Receitas de Impostos", {"TOTAL DE RECEITAS 0,00 0,00 1,08"}},
        {"3",
         "Despesas com Saúde",
         {"10 301 01 310 001 3.3.90.30.00 - -0,50 1.234,07 0,30 0,20 0,10", "TOTAL: -0,50 1.234,07 0,30 0,20 0,10"}},
        // Without a forecast the appropriation has no share; the others are those in reais up to rounding.
        {"5",
         "Aplicações dos Recursos Próprios em Saúde",
         {"DESP. TOTAL C/ REC. PRÓPRIOS 1.234,07 0,30 27,78 % 0,20 18,52 % 0,10 9,26 %"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro.toStdString());
        const Execucao r = pdf(c.quadro, {"--escala", "1000"});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        const QString texto = textoPdf(arquivo(c.quadro));
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains(c.titulo + " R$ 1000")) << texto.toStdString();
        for (const QString &l : c.linhas)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_F(PdfQuadros, NoFileWhenThePeriodIsRefused)
{
    for (const QString quadro : {"1", "2", "3", "5"}) { // empty journal
        SCOPED_TRACE(quadro.toStdString());
        // With no entries the final date is refused, so the run ends before a table is printed or
        // a file created.
        const Execucao recusado = pdf(quadro);
        EXPECT_EQ(recusado.codigo, 3);
        EXPECT_TRUE(recusado.erros.startsWith("A data final informada")) << recusado.erros.toStdString();
        EXPECT_TRUE(recusado.saida.isEmpty());
        EXPECT_FALSE(QFile::exists(arquivo(quadro)));
    }
}

TEST_F(PdfQuadros, UnwritablePdfIsAFailureWithItsMessageAndNothingWritten)
{
    // One entry makes the period acceptable, so that the first run gets as far as writing the PDF.
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "10.00"}});
    ASSERT_TRUE(QDir(pasta()).mkdir("relatorio.pdf"));
    {
        const QString caminho = pasta() + "nao/existe/q.pdf";
        const Execucao r = quadros({"3", "--fim", "31/03/2020", "--pdf", caminho, "--config", pasta()});
        EXPECT_EQ(r.codigo, 4);
        EXPECT_EQ(r.erros.trimmed(), "Não foi possível gravar o arquivo PDF \"" + caminho + "\".");
        // When the PDF cannot be written, the table is held back from standard output too.
        EXPECT_TRUE(r.saida.isEmpty());
    }
    {
        // A folder in the file's place is refused before the run, as any target that is no file.
        const QString caminho = pasta() + "relatorio.pdf";
        const Execucao r = quadros({"3", "--fim", "31/03/2020", "--pdf", caminho, "--config", pasta()});
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.erros.startsWith("O destino " + caminho + " já existe e é uma pasta")) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(pasta() + "nao"));
    EXPECT_TRUE(QDir(pasta() + "relatorio.pdf").isEmpty());
    // Looks for leftovers such as partial or temporary files, hidden ones included. QDir::Files
    // keeps the folder relatorio.pdf itself out of the list.
    EXPECT_TRUE(QDir(pasta()).entryList({"*.pdf*", "*relatorio*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// Each row is an array read by column index. An absent table gives an empty array, not an error.
QJsonArray linhasDaTabela(const QJsonObject &tabelas, const QString &nome)
{
    return tabelas[nome].toObject()["rows"].toArray();
}

// The format has one section for positive and one for negative values: 1084.5 prints as 1.084,50
// and -150 as -150,00. A value that is no number counts as 0.
QString valorImpresso(const QJsonValue &v, const QString &formato = QStringLiteral("#,0.00;-#,0.00"))
{
    return rpt::formatValue(v.toDouble(), formato);
}

// A caption followed by the sums of the columns [primeira, primeira + quantas) over every row.
QString linhaDeSomas(const QString &rotulo, const QJsonArray &linhas, int primeira, int quantas)
{
    QStringList texto = {rotulo};
    for (int c = primeira; c < primeira + quantas; ++c) {
        // Cells are added as they come and formatted once at the end; a null cell adds 0.
        double soma = 0.0;
        for (const QJsonValue &l : linhas)
            soma += l.toArray()[c].toDouble();
        texto << valorImpresso(soma);
    }
    return texto.join(' ');
}

// What each report must print, read from the tables the command computed.
QStringList esperadoQuadro1(const QJsonObject &t)
{
    // cdsQ1 carries its total as its last row, so it is read from there; adding up the column
    // would count it twice.
    const QJsonArray ultima = linhasDaTabela(t, "cdsQ1").last().toArray();
    return {"TOTAL DE RECEITAS " + valorImpresso(ultima[4]) + ' ' + valorImpresso(ultima[5]) + ' ' +
            valorImpresso(ultima[6])};
}

QStringList esperadoQuadro2(const QJsonObject &t)
{
    return {linhaDeSomas("TOTAL:", linhasDaTabela(t, "cdsQ2"), 10, 3)};
}

QStringList esperadoQuadro3(const QJsonObject &t)
{
    return {linhaDeSomas("TOTAL:", linhasDaTabela(t, "cdsQ3"), 14, 5)};
}

// The three revenue rows and their total; each application row with its values and shares.
QStringList esperadoQuadro5(const QJsonObject &t)
{
    const QJsonArray receitas = linhasDaTabela(t, "cdsQ5A");
    QStringList esperado;
    for (const QJsonValue &l : receitas)
        esperado << l.toArray()[3].toString() + ' ' + valorImpresso(l.toArray()[4]) + ' ' + valorImpresso(l.toArray()[5]);
    esperado << linhaDeSomas("Total", receitas, 4, 2);
    for (const QJsonValue &l : linhasDaTabela(t, "cdsQ5C")) {
        // Column 4 is the caption; from 5 to 12 amounts (odd) alternate with their shares (even).
        // Null cells are left out because they print nothing: a deduction without appropriation
        // skips 5 and 6 and goes on at 7.
        QStringList linha = {l.toArray()[4].toString()};
        for (int c = 5; c <= 12; ++c)
            if (!l.toArray()[c].isNull())
                linha << valorImpresso(l.toArray()[c], c % 2 == 0 ? QStringLiteral("0.00 %") : QStringLiteral("#,0.00;-#,0.00"));
        esperado << linha.join(' ');
    }
    return esperado;
}

// The demo fiscal year, as ./run prints it: the report's figures are the command's tables.
TEST(PdfDemo, ReportsOfTheDemoYearShowTheTablesTheCommandComputes)
{
    QTemporaryDir pasta;
    demo::DemoOptions opcoes;
    opcoes.linhas = 20000;
    opcoes.semente = 2020;
    demo::DemoDatabase::create(pasta.path(), opcoes);
    const QString config = pasta.path() + "/";

    struct Caso
    {
        QString quadro;
        QString anexo;
        // Builds the lines to look for from this run's own tables, so no demo amount is written
        // into the test.
        QStringList (*esperado)(const QJsonObject &tabelas);
    };
    const Caso casos[] = {{"1", "Anexo I", esperadoQuadro1},
                          {"2", "Anexo II", esperadoQuadro2},
                          {"3", "Anexo III", esperadoQuadro3},
                          {"5", "Anexo V", esperadoQuadro5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro.toStdString());
        const QString arquivo = config + "Quadro" + c.quadro + ".pdf";
        // One run gives both the PDF and, through --formato json, the tables to compare it with.
        const Execucao r = quadros({c.quadro, "--fim", "31/03/2020", "--inicio", "01/01/2020", "--pdf", arquivo,
                                    "--formato", "json", "--config", config});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        const QString texto = textoPdf(arquivo);
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains(demo::ClientRecord::entityName)) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Período: 01/01/2020 até 31/03/2020"));
        // The annex label ends the address line of every page.
        EXPECT_EQ(linhas.filter(QRegularExpression(" " + c.anexo + "$")).size(), linhas.filter("Página ").size());

        const QJsonObject tabelas = QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject();
        const QStringList esperado = c.esperado(tabelas);
        ASSERT_FALSE(esperado.isEmpty());
        for (const QString &e : esperado)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();

        // Every page carries the page indication of the same page count.
        const QRegularExpression indicacao("Página (\\d+) de (\\d+)");
        QStringList contagens;
        for (auto it = indicacao.globalMatch(texto); it.hasNext();)
            contagens << it.next().captured(2);
        ASSERT_FALSE(contagens.isEmpty());
        // A report of three pages must give three indications, each ending in "de 3": their number
        // equals the count they state, and no page states another.
        EXPECT_EQ(contagens.size(), contagens.first().toInt());
        EXPECT_EQ(contagens.count(contagens.first()), contagens.size());
    }
}

} // namespace
