#include "AnoFiscalTeste.h"
#include "BloqueioEntrada.h"
#include "Diario.h"
#include "ErroConversao.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "FontFace.h"
#include "FabricaTelaEsperaJanela.h"
#include "MensagensAnotadas.h"
#include "ReportDocument.h"
#include "ReportSink.h"
#include "TFrmConsultaContas.h"
#include "TFrmQuadro.h"
#include "TEvDateEdit.h"
#include "TdmRelatorioQuadro.h"
#include "Tdm.h"
#include "TfrmAguardeVista.h"
#include "TfrmAppException.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The window's long operations, held at their start until the test lets them go on: what the
// user does meanwhile arrives while the operation is surely running.
class EsperaRetida : public FabricaTelaEsperaJanela
{
public:
    void executa(const std::function<void(FabricaTelaEspera &)> &operacao) override
    {
        ++execucoes;
        FabricaTelaEsperaJanela::executa([&](FabricaTelaEspera &espera) {
            const QDeadlineTimer limite(10000);
            while (!liberada.load() && !limite.hasExpired())
                QThread::msleep(2);
            operacao(espera);
        });
    }
    std::atomic<bool> liberada{false};
    int execucoes = 0;
};

// Sends a close request as the window system does (close box, Alt+F4).
bool pedeParaFechar(QWidget *janela)
{
    QCloseEvent pedido;
    QSpontaneKeyEvent::setSpontaneous(&pedido);
    QApplication::instance()->notify(janela, &pedido); // sendEvent would take the flag away
    return pedido.isAccepted();
}

class Recebidos : public rpt::ReportSink
{
public:
    void present(const rpt::Document &documento) override
    {
        ++documentos;
        paginas = int(documento.pages.size());
    }
    int documentos = 0;
    int paginas = 0;
};

TEST(OperacaoLonga, RunsOnAWorkerBehindAModalPaintedBoxWhileTheLoopGoesOn)
{
    FabricaTelaEsperaJanela fabrica;
    std::atomic<bool> vista{false};
    QThread *threadDaOperacao = nullptr;
    TfrmAguardeVista *caixa = nullptr;
    bool modalDaAplicacao = false;
    int pinturas = 0;
    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        ++batidas;
        caixa = qobject_cast<TfrmAguardeVista *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        modalDaAplicacao = caixa->windowModality() == Qt::ApplicationModal;
        vista = true;
    });
    relogio.start(5);
    struct ContaPinturas : QObject
    {
        int *contador;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && qobject_cast<TfrmAguardeVista *>(o))
                ++*contador;
            return false;
        }
    } contaPinturas;
    contaPinturas.contador = &pinturas;
    qApp->installEventFilter(&contaPinturas);

    fabrica.executa([&](FabricaTelaEspera &) {
        threadDaOperacao = QThread::currentThread();
        const QDeadlineTimer limite(10000);
        while (!(vista.load() && pinturas > 0) && !limite.hasExpired())
            QThread::msleep(2);
    });
    qApp->removeEventFilter(&contaPinturas);

    EXPECT_NE(threadDaOperacao, nullptr);
    EXPECT_NE(threadDaOperacao, QThread::currentThread());
    EXPECT_TRUE(vista.load());
    EXPECT_TRUE(modalDaAplicacao);
    EXPECT_GT(pinturas, 0);
    EXPECT_GT(batidas, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(FabricaTelaEsperaJanela::emExecucao());
}

TEST(OperacaoLonga, AFailureOnTheWorkerIsThrownAgainOnTheWindowsThread)
{
    FabricaTelaEsperaJanela fabrica;
    try {
        fabrica.executa([](FabricaTelaEspera &) { throw ErroConversao(QStringLiteral("'xx' não é uma data válida")); });
        ADD_FAILURE() << "nada foi lançado";
    } catch (const ErroConversao &e) {
        EXPECT_STREQ(e.what(), "'xx' não é uma data válida");
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(FabricaTelaEsperaJanela::emExecucao());
    // The next operation runs as any other.
    bool rodou = false;
    fabrica.executa([&](FabricaTelaEspera &) { rodou = true; });
    EXPECT_TRUE(rodou);
}

TEST(OperacaoLonga, NoSecondOperationStartsWhileOneRuns)
{
    FabricaTelaEsperaJanela primeira;
    FabricaTelaEsperaJanela outra;
    std::atomic<bool> tentou{false};
    bool segundaRodou = false;
    bool recusada = false;
    QTimer::singleShot(0, [&] {
        try {
            outra.executa([&](FabricaTelaEspera &) { segundaRodou = true; });
        } catch (const std::logic_error &) {
            recusada = true;
        }
        tentou = true;
    });
    primeira.executa([&](FabricaTelaEspera &) {
        const QDeadlineTimer limite(10000);
        while (!tentou.load() && !limite.hasExpired())
            QThread::msleep(2);
    });
    EXPECT_TRUE(recusada);
    EXPECT_FALSE(segundaRodou);
}

// Report text laid out on the worker (a Quadro's pages) is drawn later on the window's thread,
// after the worker has ended: each thread measures and draws with faces of its own.
TEST(OperacaoLonga, ReportTextMeasuredOnTheWorkerIsDrawnOnTheWindowsThreadAfterIt)
{
    rpt::Font fonte;
    fonte.family = QStringLiteral("Liberation Serif");
    fonte.bold = fonte.italic = fonte.underline = true; // a face no other test has made
    double larguraNaOperacao = 0.0;
    FabricaTelaEsperaJanela().executa([&](FabricaTelaEspera &) {
        larguraNaOperacao = rpt::FontFace::of(fonte).width(QStringLiteral("QUADRO 5"));
    });
    const rpt::FontFace &face = rpt::FontFace::of(fonte);
    EXPECT_GT(larguraNaOperacao, 0.0);
    EXPECT_DOUBLE_EQ(face.width(QStringLiteral("QUADRO 5")), larguraNaOperacao);
    QImage imagem(200, 60, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.scale(0.02, 0.02);
    pintor.setPen(Qt::black);
    pintor.drawGlyphRun(QPointF(0, 0), face.glyphRun(QStringLiteral("QUADRO 5"), QPointF(100, face.ascent())));
    pintor.end();
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(escuros, 20);
}

// Keys and clicks sent to a window while an operation runs reach nothing.
TEST(OperacaoLonga, NoInputReachesTheScreensWhileItRuns)
{
    QWidget janela;
    auto *campo = new QLineEdit(&janela);
    auto *botao = new QPushButton(QStringLiteral("&Ok"), &janela);
    botao->move(0, 40);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    janela.show();
    campo->setFocus();

    FabricaTelaEsperaJanela fabrica;
    std::atomic<bool> feito{false};
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(campo, QStringLiteral("abc"));
        QTest::keyClick(&janela, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(botao, Qt::LeftButton);
        QTest::mouseDClick(botao, Qt::LeftButton);
        feito = true;
    });
    fabrica.executa([&](FabricaTelaEspera &) {
        const QDeadlineTimer limite(10000);
        while (!feito.load() && !limite.hasExpired())
            QThread::msleep(2);
    });
    QApplication::processEvents();
    EXPECT_EQ(campo->text(), QString());
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(janela.isVisible());

    // Afterwards the window takes input again.
    QTest::keyClicks(campo, QStringLiteral("abc"));
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(campo->text(), QStringLiteral("abc"));
    EXPECT_EQ(cliques, 1);
}

// A Quadro screen over a fiscal year whose journal reaches March, its runs held at their start.
class QuadroRetido : public ::testing::Test
{
protected:
    QuadroRetido()
    {
        ano.db.run("INSERT INTO CADCLI (CODIGO, CLNT1, ENDERE, CGC, MEXER) "
                   "VALUES (1, 'Prefeitura de Teste', 'Rua A, 1', '12.345.678/0001-90', '2020')");
        insereLancamentos(ano.db, {{"621200000", "11130311", QDate(2020, 3, 10), 1, "0.00", "1234.50"}});
        principal = std::make_unique<Tdm>();
        frmAppException = &excecoes;
    }
    ~QuadroRetido() override { frmAppException = nullptr; }

    AnoFiscalTeste ano;
    std::unique_ptr<Tdm> principal;
    EsperaRetida espera;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
    Recebidos saida;
};

// Esc, "Sair", a second Enter and a second click while Quadro 3 runs: the screen and its report
// data module outlive the run, which runs once and presents one report.
TEST_F(QuadroRetido, NothingTheUserDoesDuringARunClosesTheScreenOrRunsItAgain)
{
    for (int quadro : {3, 5}) {
        SCOPED_TRACE(quadro);
        espera.execucoes = 0;
        espera.liberada = false;
        saida.documentos = 0;
        TFrmQuadro tela(*DiferencasDaTela(quadro), *principal, ServicosTela{espera, mensagens, saida});
        tela.show();
        tela.findChild<TEvDateEdit *>("evDataIni")->setDateValue(QDate(2020, 1, 1));
        tela.findChild<TEvDateEdit *>("evDataFim")->setDateValue(QDate(2020, 3, 31));
        auto *imprimir = tela.findChild<QPushButton *>("BtnImprimir");
        auto *sair = tela.findChild<QPushButton *>("btncancel");
        TdmRelatorioQuadro *modulo = tela.modulo();
        ASSERT_NE(modulo, nullptr);

        QTimer::singleShot(20, [&] {
            QTest::keyClick(&tela, Qt::Key_Return);
            QTest::keyClick(&tela, Qt::Key_Escape);
            QTest::mouseClick(sair, Qt::LeftButton);
            QTest::mouseClick(imprimir, Qt::LeftButton);
            // What no input can do, the program's own calls do not do either ("Sair" closes the
            // window as its close box does: a close request, which cancels the run, tried apart).
            imprimir->click();
            tela.reject();
            espera.liberada = true;
        });
        QTest::keyClick(&tela, Qt::Key_Return);

        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(tela.modulo(), modulo);
        EXPECT_EQ(espera.execucoes, 2); // the late lines of the end date, then the run
        EXPECT_EQ(saida.documentos, 1);
        EXPECT_TRUE(mensagens.mostradas.empty());
        EXPECT_GT(saida.paginas, 0);

        // Once the run is over, "Sair" closes the screen as always.
        QTest::mouseClick(sair, Qt::LeftButton);
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(tela.modulo(), nullptr);
    }
}

// A database failure on the worker reaches the screen's guard on the window's thread: the
// exception screen shows it and the screen stays open.
TEST_F(QuadroRetido, ARunThatFailsIsShownByTheScreenAndTheScreenStays)
{
    espera.liberada = true;
    ano.db.run("CREATE EXCEPTION E_RECTAB 'Tabela de receitas em manutencao'");
    {
        fb::Transaction t(ano.db.attachment());
        fb::execute(t, "CREATE TRIGGER RECTAB_BU FOR RECTAB BEFORE UPDATE AS BEGIN EXCEPTION E_RECTAB; END");
        t.commit();
    }
    ano.db.run("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11', 'IRRF')");
    principal->ReabreConexao(); // sees the new metadata
    TFrmQuadro tela(*DiferencasDaTela(1), *principal, ServicosTela{espera, mensagens, saida});
    tela.show();
    tela.findChild<TEvDateEdit *>("evDataIni")->setDateValue(QDate(2020, 1, 1));
    tela.findChild<TEvDateEdit *>("evDataFim")->setDateValue(QDate(2020, 3, 31));
    QTest::keyClick(&tela, Qt::Key_Return);
    EXPECT_EQ(espera.execucoes, 2);
    EXPECT_EQ(saida.documentos, 0);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("Tabela de receitas em manutencao"))
        << mensagens.mostradas[0].texto.toStdString();
    EXPECT_TRUE(tela.isVisible());
    EXPECT_FALSE(FabricaTelaEsperaJanela::emExecucao());
}

// A double click on "Pesquisa": one search, whose rows then fill the grid.
TEST_F(QuadroRetido, ADoubleClickSearchesOnce)
{
    TFrmConsultaContas tela(principal->Conexao(), espera, mensagens);
    tela.show();
    QTimer::singleShot(20, [&] {
        QTest::mouseDClick(tela.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(tela.BitBtn1, Qt::LeftButton);
        espera.liberada = true;
    });
    QTest::mouseClick(tela.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(espera.execucoes, 1);
    EXPECT_TRUE(mensagens.mostradas.empty());
    EXPECT_EQ(tela.DBGrid1->model()->rowCount(), 1);
    EXPECT_TRUE(tela.BtnExporta->isEnabled());
}

// The close box (or a logout) during a run cancels it: nothing is presented, and the screen
// closes once the run has stopped.
TEST_F(QuadroRetido, ACloseRequestDuringARunCancelsItAndClosesTheScreenAfter)
{
    TFrmQuadro tela(*DiferencasDaTela(3), *principal, ServicosTela{espera, mensagens, saida});
    tela.show();
    tela.findChild<TEvDateEdit *>("evDataIni")->setDateValue(QDate(2020, 1, 1));
    tela.findChild<TEvDateEdit *>("evDataFim")->setDateValue(QDate(2020, 3, 31));
    bool fechou = true;
    QTimer::singleShot(20, [&] {
        fechou = pedeParaFechar(&tela);
        espera.liberada = true;
    });
    QTest::keyClick(&tela, Qt::Key_Return);
    EXPECT_FALSE(fechou); // not under the run
    EXPECT_EQ(espera.execucoes, 1); // the run after the late lines' check never started
    EXPECT_EQ(saida.documentos, 0);
    EXPECT_TRUE(mensagens.mostradas.empty());
    QApplication::processEvents();
    EXPECT_FALSE(tela.isVisible());
}

// What the operation says of itself is on the box: the step and the bar.
TEST(OperacaoLonga, TheBoxShowsTheStepTheOperationIsAt)
{
    FabricaTelaEsperaJanela fabrica;
    std::atomic<bool> lido{false};
    QString texto;
    int valor = -1, maximo = -1;
    bool barra = false, botao = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto *caixa = qobject_cast<TfrmAguardeVista *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->Lmens1->text().contains(QStringLiteral("passo")))
            return;
        texto = caixa->Lmens1->text();
        barra = caixa->Progress->isVisible();
        valor = caixa->Progress->value();
        maximo = caixa->Progress->maximum();
        botao = caixa->btnCancelar->isVisible();
        lido = true;
    });
    relogio.start(5);
    fabrica.executa([&](FabricaTelaEspera &espera) {
        proc::proximoPasso(espera.andamento(), QStringLiteral("Quadro 3: Empenho"), 4, 12);
        const QDeadlineTimer limite(10000);
        while (!lido.load() && !limite.hasExpired())
            QThread::msleep(2);
    });
    EXPECT_EQ(texto, QStringLiteral("Quadro 3: Empenho — passo 4 de 12"));
    EXPECT_TRUE(barra);
    EXPECT_EQ(valor, 3);
    EXPECT_EQ(maximo, 12);
    EXPECT_TRUE(botao);
}

// "Cancelar" and Esc stop the statement the engine is running; executa then throws the cancel,
// and the connection serves the next statement as if nothing happened.
TEST(OperacaoLonga, CancellingStopsTheRunningStatementAndTheConnectionGoesOn)
{
    TempDatabase db;
    for (const bool porTeclado : {false, true}) {
        SCOPED_TRACE(porTeclado ? "Esc" : "Cancelar");
        FabricaTelaEsperaJanela fabrica(&db.attachment());
        std::atomic<bool> aCaminho{false};
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            auto *caixa = qobject_cast<TfrmAguardeVista *>(QApplication::activeModalWidget());
            if (!caixa || !aCaminho.load())
                return;
            relogio.stop();
            // Through the box's window, as the window system delivers them.
            if (porTeclado)
                QTest::keyClick(caixa->windowHandle(), Qt::Key_Escape);
            else
                QTest::mouseClick(caixa->windowHandle(), Qt::LeftButton, {},
                                  caixa->btnCancelar->geometry().center());
        });
        relogio.start(5);
        // Should the box not take the cancel, the test still ends, failed.
        bool cancelouPorFora = false;
        QTimer socorro;
        socorro.setSingleShot(true);
        QObject::connect(&socorro, &QTimer::timeout, [&] {
            cancelouPorFora = true;
            FabricaTelaEsperaJanela::cancelaEmCurso();
        });
        socorro.start(20000);
        bool terminou = false;
        EXPECT_THROW(fabrica.executa([&](FabricaTelaEspera &espera) {
            proc::proximoPasso(espera.andamento(), QStringLiteral("Contagem"));
            aCaminho = true;
            fb::Transaction t(db.attachment(), fb::Transaction::Access::ReadOnly);
            // Hours of work: only a cancel ends it.
            fb::query(t, "SELECT COUNT(*) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D");
            terminou = true;
        }),
                     proc::OperacaoCancelada);
        EXPECT_FALSE(terminou);
        EXPECT_FALSE(cancelouPorFora);
        fb::Transaction t(db.attachment(), fb::Transaction::Access::ReadOnly);
        EXPECT_EQ(fb::query(t, "SELECT 1 FROM RDB$DATABASE").rows.front()[0].toInt(), 1);
        t.commit();
    }
}

// Moving keys typed while a listing loads are not lost: they reach the focused widget after it.
TEST(OperacaoLonga, MovingKeysTypedDuringAnOperationReachTheFocusedWidgetAfterIt)
{
    QListWidget lista;
    lista.addItems({"a", "b", "c", "d"});
    lista.setCurrentRow(0);
    lista.show();
    lista.setFocus();
    QApplication::setActiveWindow(&lista);
    FabricaTelaEsperaJanela fabrica;
    std::atomic<bool> feito{false};
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&lista, Qt::Key_Down);
        QTest::keyClick(&lista, Qt::Key_Down);
        QTest::keyClick(&lista, Qt::Key_A); // not a moving key: dropped
        feito = true;
    });
    fabrica.executa([&](FabricaTelaEspera &) {
        const QDeadlineTimer limite(10000);
        while (!feito.load() && !limite.hasExpired())
            QThread::msleep(2);
    });
    EXPECT_EQ(lista.currentRow(), 0);
    QApplication::processEvents();
    EXPECT_EQ(lista.currentRow(), 2);
}

} // namespace
