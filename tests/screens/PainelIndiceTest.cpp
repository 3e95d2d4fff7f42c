/*
 * Drives the quarterly index panel through its real window and compares its chart, shortfall text,
 * printout and saved files with known figures or with the same computation run directly. The
 * fixture records messages and counts wait screens, and its abre() shows the panel and then
 * delivers the queued call that does the computing. Journal rows and the INI minimum therefore
 * have to be written before abre(). The chart is read back from the live panel by series and axis
 * type, while esperado() supplies the reference table.
 */
#include "DinheiroTeste.h"
#include "BaseQuadros.h"
#include "DiarioIndice.h"
#include "IndiceSaude.h"
#include "IniFile.h"
#include "LeituraDocumento.h"
#include "MensagensAnotadas.h"
#include "MontagemTemporaria.h"
#include "RelatorioIndiceSaude.h"
#include "TFrmIndiceSaude.h"
#include "TfrmAppException.h"
#include "Tdm.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

namespace {

// Counts the wait screens opened and those still up.
class EsperaContada : public FabricaTelaEspera
{
public:
    // Both counters go up here, but only abertasAgora comes down again, when the returned screen
    // is destroyed. After one run that released its screen they read 1 and 0.
    std::unique_ptr<TelaEspera> abre() override
    {
        ++abertas;
        ++abertasAgora;
        return std::make_unique<Tela>(abertasAgora);
    }
    int abertas = 0;
    int abertasAgora = 0;

private:
    struct Tela : TelaEspera
    {
        explicit Tela(int &contador) : abertasAgora(contador) {}
        ~Tela() override { --abertasAgora; }
        // A reference into the factory, so the factory has to outlive the screens it hands out.
        // Assigning a fresh EsperaContada over it keeps the address and only resets the counts.
        int &abertasAgora;
    };
};

// The panel over the fiscal year 2020 of a program folder (BaseQuadros).
class PainelIndice : public BaseQuadros
{
protected:
    // The body runs after the members are built, so the global pointer receives a finished
    // handler.
    PainelIndice() { frmAppException = &excecoes; }
    // Cleared before the members are destroyed, so the global pointer does not outlive excecoes.
    ~PainelIndice() override { frmAppException = nullptr; }

    // Returns a panel that has already computed. The show only queues the computation, so the
    // method first checks that nothing has run and then delivers the queued call itself instead of
    // spinning an event loop.
    std::unique_ptr<TFrmIndiceSaude> abre()
    {
        auto painel = std::make_unique<TFrmIndiceSaude>(principal, espera, mensagens);
        painel->resize(1000, 640);
        const int antes = espera.abertas;
        painel->show();
        // Computed after the show, not inside it: the window showing the panel repaints first.
        EXPECT_EQ(espera.abertas, antes);
        EXPECT_EQ(painel->indice().rowCount(), 0);
        // Delivers just the queued calls addressed to the panel, synchronously. Without it the
        // tests would read a panel that has no rows yet.
        QCoreApplication::sendPostedEvents(painel.get(), QEvent::MetaCall);
        return painel;
    }

    // What IndiceSaude computes for the whole year with that minimum.
    mem::MemTable esperado(Dinheiro percentual)
    {
        mem::MemTable indice;
        SemTelaEspera nenhuma;
        // The silent wait screen keeps this reference run out of espera, whose counts belong to
        // the panel.
        CalculaIndiceSaude(principal, QDate(2020, 12, 31), percentual, indice, nenhuma);
        return indice;
    }

    // Picks the series by type, so the order in which the chart holds bars and line does not
    // matter. The result is null when there is no bar series, and callers assert on that before
    // using it.
    static QBarSeries *barras(TFrmIndiceSaude &painel)
    {
        for (QAbstractSeries *s : painel.grafico()->series())
            if (auto *b = qobject_cast<QBarSeries *>(s))
                return b;
        return nullptr;
    }
    static QLineSeries *linha(TFrmIndiceSaude &painel)
    {
        for (QAbstractSeries *s : painel.grafico()->series())
            if (auto *l = qobject_cast<QLineSeries *>(s))
                return l;
        return nullptr;
    }
    // An empty list stands both for an axis without categories and for a chart without such an
    // axis.
    static QStringList trimestres(TFrmIndiceSaude &painel)
    {
        for (QAbstractAxis *a : painel.grafico()->axes(Qt::Horizontal))
            if (auto *c = qobject_cast<QBarCategoryAxis *>(a))
                return c->categories();
        return {};
    }
    QStringList textosMostrados() const
    {
        QStringList t;
        for (const auto &m : mensagens.mostradas)
            t << m.texto;
        return t;
    }

    // Declaration order matters: excecoes is constructed from mensagens, so mensagens has to come
    // first and is destroyed later.
    Tdm principal;
    EsperaContada espera;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
};

TEST_F(PainelIndice, ChartsEveryAcceptedQuarterAsIndiceSaudeComputesIt)
{
    insereDiarioIndice(db);
    // The base for June is 220.000,48 and 35.000,99 is paid. At 25% the minimum is 55.000,12,
    // which leaves 55.000,12 - 35.000,99 = 19.999,13. At 15% it is 33.000,07, already passed, so
    // the shortfall reads zero and not a negative amount.
    const struct
    {
        const char *minimoIni; // MINIMO_SAUDE in TELV.INI
        // The minimum the panel has to end up using: an empty setting gives 15, and so does the
        // refused 12, which also brings the warning.
        Dinheiro percentual;
        const char *falta;
        bool aviso;
    } casos[] = {
        {"", 15_r,
         "Mínimo atingido até 30/06/2020: falta R$ 0,00 (mínimo de 15%: R$ 33.000,07; pago: R$ 35.000,99).", false},
        {"25", 25_r,
         "Até 30/06/2020 faltam R$ 19.999,13 de despesa paga para atingir o mínimo (mínimo de 25%: R$ 55.000,12; "
         "pago: R$ 35.000,99).",
         false},
        {"18,5", 18.5_r,
         "Até 30/06/2020 faltam R$ 5.699,10 de despesa paga para atingir o mínimo (mínimo de 18,5%: R$ 40.700,09; "
         "pago: R$ 35.000,99).",
         false},
        {"12", 15_r,
         "Mínimo atingido até 30/06/2020: falta R$ 0,00 (mínimo de 15%: R$ 33.000,07; pago: R$ 35.000,99).", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.minimoIni);
        IniFile(pasta(), QStringLiteral("TELV.INI")).writeString("MERIVON", "MINIMO_SAUDE", c.minimoIni);
        mensagens.mostradas.clear();
        // Each case counts from zero. The panel of the previous pass was destroyed at the end of
        // the loop body, so no screen still refers to the old counts.
        espera = EsperaContada();
        const auto painel = abre();

        EXPECT_EQ(espera.abertas, 1); // one wait screen for the whole year
        EXPECT_EQ(espera.abertasAgora, 0);
        // An assertion and not an expectation, because the warning is read from index 0 just
        // below.
        ASSERT_EQ(mensagens.mostradas.size(), c.aviso ? 1u : 0u) << textosMostrados().join('|').toStdString();
        if (c.aviso)
            EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith(
                "Valor inválido em TELV.INI, seção MERIVON, chave MINIMO_SAUDE: \"12\""));

        const mem::MemTable indice = esperado(c.percentual);
        ASSERT_EQ(indice.rowCount(), 2); // March and June; the journal ends in July
        EXPECT_EQ(trimestres(*painel), (QStringList{"1º trimestre (até 31/03)", "2º trimestre (até 30/06)"}));
        QBarSeries *series = barras(*painel);
        ASSERT_NE(series, nullptr);
        const struct
        {
            const char *nome;
            const char *campo;
        } barrasEsperadas[] = {{"Empenhado", "EMPENHADO_PER"}, {"Liquidado", "LIQUIDADO_PER"}, {"Pago", "PAGO_PER"}};
        ASSERT_EQ(series->count(), 3);
        for (int b = 0; b < 3; ++b) {
            const QBarSet *conjunto = series->barSets()[b];
            EXPECT_EQ(conjunto->label(), barrasEsperadas[b].nome);
            ASSERT_EQ(conjunto->count(), 2);
            // Exact equality is meant: a bar has to hold the very double that the table's decimal
            // value converts to.
            for (int r = 0; r < 2; ++r)
                EXPECT_EQ(conjunto->at(r), Dinheiro::deValor(indice.value(r, barrasEsperadas[b].campo)).paraDouble()) << b << " " << r;
        }
        // A check that does not go through the table: 35.000,99 / 220.000,48 is 15.9095%, and the
        // tolerance of 0.005 leaves room for a figure rounded to two decimals, 15.91.
        EXPECT_NEAR(series->barSets()[2]->at(1), 35000.99 / 220000.48 * 100, 0.005);
        QLineSeries *minimo = linha(*painel);
        ASSERT_NE(minimo, nullptr);
        // One point for each quarter, both at the same height, draws the minimum as a level line.
        ASSERT_EQ(minimo->count(), 2);
        for (const QPointF &p : minimo->points())
            EXPECT_EQ(p.y(), c.percentual.paraDouble());
        // The label may hold no-break spaces (U+00A0), which are turned into plain ones so that
        // the expected texts can be typed normally.
        EXPECT_EQ(painel->LblFalta->text().replace(QChar(0xA0), u' '), QString::fromUtf8(c.falta));
        EXPECT_TRUE(painel->BtnPdf->isEnabled());
    }
}

TEST_F(PainelIndice, TheShortfallOfTheLastQuarterIsPrintedWithTheQuartersFigures)
{
    insereDiarioIndice(db);
    IniFile(pasta(), QStringLiteral("TELV.INI")).writeString("MERIVON", "MINIMO_SAUDE", "25");
    const mem::MemTable indice = esperado(25_r);
    // The document is built straight from the reference table, with no panel, so the 25% is passed
    // in again and has to match the one used for the table.
    const rpt::Document documento = DocumentoIndiceSaude(indice, 25_r, principal.cdsCliente(), principal.cdsLogo());
    ASSERT_EQ(documento.pages.size(), 1u);
    const rpt::Page &pagina = documento.pages[0];
    EXPECT_NE(imagem(pagina), nullptr); // the chart
    const rpt::TextItem *junho = item(pagina, "2º trimestre - 30/06/2020");
    ASSERT_NE(junho, nullptr);
    // The whole printed row is compared, so a swapped column fails too. Each percentage is its
    // amount over 220.000,48, for example 65.001,09 gives 29,55 %, and the last cell is 55.000,12
    // - 35.000,99.
    EXPECT_EQ(linhaDe(pagina, *junho), (QStringList{"2º trimestre - 30/06/2020", "220.000,48", "55.000,12", "105.001,54",
                                                    "47,73 %", "65.001,09", "29,55 %", "35.000,99", "15,91 %",
                                                    "19.999,13"}));
    EXPECT_NE(item(pagina, "Mínimo (25%)"), nullptr);
    EXPECT_NE(item(pagina, "Até 30/06/2020"), nullptr);
    EXPECT_NE(item(pagina, "Prefeitura de Teste"), nullptr);
    EXPECT_TRUE(textos(pagina).contains("Até 30/06/2020 faltam R$ 19.999,13 de despesa paga para atingir o mínimo "
                                        "(mínimo de 25%: R$ 55.000,12; pago: R$ 35.000,99)."));
}

TEST_F(PainelIndice, SavesThePrintoutAsPdfAndPngAndReportsAFileThatCannotBeWritten)
{
    insereDiarioIndice(db);
    const auto painel = abre();
    ASSERT_TRUE(mensagens.mostradas.empty());
    QString destino;
    // Stands in for the file dialog. It captures destino by reference, so each later assignment
    // changes the path that the next click receives.
    painel->escolheArquivo = [&](const QString &, const QString &, const QString &) { return destino; };
    const struct
    {
        QPushButton *botao;
        const char *nome;
        // The leading bytes that identify the format, which shows that the content and not just
        // the file name is right.
        QByteArray inicio;
        const char *falha;
    } formatos[] = {{painel->BtnPdf, "indice.pdf", "%PDF-", "Não foi possível gravar o arquivo PDF"},
                    {painel->BtnPng, "indice.png", "\x89PNG", "Não foi possível gravar o arquivo PNG"}};
    for (const auto &f : formatos) {
        SCOPED_TRACE(f.nome);
        QTemporaryDir pasta;
        destino = pasta.filePath(f.nome);
        QTest::mouseClick(f.botao, Qt::LeftButton);
        // The user hears where the file went.
        ASSERT_EQ(mensagens.mostradas.size(), 1u) << textosMostrados().join('|').toStdString();
        EXPECT_EQ(mensagens.mostradas[0].texto, "Arquivo gravado em " + destino + ".");
        EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Informacao);
        QFile escrito(destino);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        const QByteArray conteudo = escrito.readAll();
        EXPECT_TRUE(conteudo.startsWith(f.inicio));
        // Hidden files are listed as well, so a temporary file left beside the result would be
        // noticed.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{f.nome});

        // A full disk, and a folder that does not exist: shown, nothing half-written left behind.
        MontagemTemporaria disco(QStringLiteral("16k"));
        for (const QString &ruim : {disco.pasta() + f.nome, pasta.filePath(QStringLiteral("nao/existe/")) + f.nome}) {
            mensagens.mostradas.clear();
            destino = ruim;
            QTest::mouseClick(f.botao, Qt::LeftButton);
            ASSERT_EQ(mensagens.mostradas.size(), 1u) << ruim.toStdString();
            EXPECT_TRUE(mensagens.mostradas[0].texto.contains(f.falha)) << mensagens.mostradas[0].texto.toStdString();
        }
        // A write that ran out of room has to remove what it had begun.
        EXPECT_TRUE(disco.arquivos().isEmpty()) << disco.arquivos().join(' ').toStdString();
        EXPECT_TRUE(painel->isVisible());
        EXPECT_EQ(painel->indice().rowCount(), 2);
        // The next format expects exactly one message after its first click, so the last failure
        // has to be dropped.
        mensagens.mostradas.clear();
    }
    // A cancelled question writes nothing and says nothing.
    destino.clear();
    QTest::mouseClick(painel->BtnPdf, Qt::LeftButton);
    EXPECT_TRUE(mensagens.mostradas.empty());
}

TEST_F(PainelIndice, AJournalShortOfTheFirstQuarterIsAWarningAndNothingToPrint)
{
    // The only entry is from February, so not even the quarter ending on 31/03 is covered.
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "1234.50"}});
    const auto painel = abre();
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith(
        "Os lançamentos do Diário AUDESP ainda não chegam ao fim do primeiro trimestre do exercício"));
    EXPECT_EQ(painel->indice().rowCount(), 0);
    EXPECT_TRUE(trimestres(*painel).isEmpty());
    EXPECT_TRUE(painel->LblFalta->text().isEmpty());
    for (QPushButton *b : {painel->BtnImprimir, painel->BtnPdf, painel->BtnPng})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(PainelIndice, AFailedComputationIsShownAndThePanelStaysUsable)
{
    insereDiarioIndice(db);
    const auto painel = abre();
    // Proves that there were figures to lose, otherwise the empty checks after the failure would
    // mean nothing.
    ASSERT_EQ(painel->indice().rowCount(), 2);
    db.run("DROP TABLE RECTAB"); // Quadro 1's revenue names, read by every quarter's run

    QTest::mouseClick(painel->BtnAtualizar, Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("RECTAB")) << mensagens.mostradas[0].texto.toStdString();
    // The wait screen has to be released on the failing path too, or it would stay over the panel.
    EXPECT_EQ(espera.abertasAgora, 0);
    EXPECT_TRUE(painel->isVisible());
    // No figures of the run that failed, and none to print.
    EXPECT_EQ(painel->indice().rowCount(), 0);
    EXPECT_TRUE(trimestres(*painel).isEmpty());
    EXPECT_TRUE(painel->LblFalta->text().isEmpty());
    EXPECT_FALSE(painel->BtnPdf->isEnabled());
}

} // namespace
