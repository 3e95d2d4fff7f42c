/*
 * Checks the waiting box: its layout, its painting, its refusal to be closed by the user and,
 * above all, its use of the application's override cursor. That cursor is a stack shared by the
 * whole process, so the box must undo exactly what it added, whether it is hidden, destroyed while
 * visible or never shown. The fixture requires an empty stack before and after each test.
 */
#include "FabricaTelaEsperaJanela.h"
#include "TfrmAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// Counts the paints that reach the box.
class AguardeContado : public TfrmAguardeVista
{
public:
    int pinturas = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++pinturas;
        TfrmAguardeVista::paintEvent(event);
    }
};

bool cursorDeEspera()
{
    // overrideCursor() is null when no cursor is set, so it is tested before the shape is read.
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

class AguardeVista : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(QApplication::overrideCursor(), nullptr); }
    void TearDown() override
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // After a failure, entries left on the stack are removed one by one so that they do not
        // make the following tests fail too.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

TEST_F(AguardeVista, CaixaComoDesenhada)
{
    TfrmAguardeVista tela;
    EXPECT_EQ(tela.size(), QSize(400, 100));
    EXPECT_TRUE(tela.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(tela.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(tela.lblCaption->text(), "Aguarde...");
    EXPECT_EQ(tela.lblCaption->font().family(), "Tahoma");
    EXPECT_EQ(tela.lblCaption->font().pointSize(), 12);
    EXPECT_TRUE(tela.lblCaption->font().bold());
    EXPECT_EQ(tela.lblCaption->y(), 35);
    // Half of the box's width of 400: the label is centred whatever its own width.
    EXPECT_EQ(tela.lblCaption->x() + tela.lblCaption->width() / 2, 200);
    EXPECT_TRUE(tela.lblCaption->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(tela.Lmens1->text(), "...");
    EXPECT_EQ(tela.Lmens1->pos(), QPoint(81, 56));
    // QRect's bottom() is top + height - 1, so 99 is the last row of a box 100 high.
    EXPECT_EQ(tela.Progress->geometry().bottom(), 99);
    EXPECT_EQ(tela.Progress->width(), 400);
}

// The box paints through the event loop, which goes on during a long operation; mostra itself
// delivers nothing that is pending.
TEST_F(AguardeVista, MostraComAmpulhetaSemEntregarOQueEstaPendente)
{
    AguardeContado tela;
    bool entregue = false;
    // A queued call waits for the event loop. If mostra processed events itself, the flag would
    // already be true at the first check.
    QMetaObject::invokeMethod(&tela, [&entregue] { entregue = true; }, Qt::QueuedConnection);
    tela.mostra();
    EXPECT_FALSE(entregue);
    QCoreApplication::processEvents();
    EXPECT_TRUE(entregue);
    EXPECT_GT(tela.pinturas, 0);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_FALSE(tela.Progress->isVisible());
    EXPECT_TRUE(cursorDeEspera());

    const QImage imagem = tela.grab().toImage();
    // A point near the top right corner, above both labels and the bar, so it shows the background
    // colour.
    EXPECT_EQ(imagem.pixelColor(390, 5), QColor(192, 220, 192));

    tela.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AguardeVista, DestruidaEnquantoVisivelDevolveASeta)
{
    auto tela = std::make_unique<TfrmAguardeVista>();
    tela->mostra();
    ASSERT_TRUE(cursorDeEspera());
    // Destroyed without hide(), so the destruction itself has to take the hourglass off.
    tela.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AguardeVista, FabricaDaJanelaAbreEFechaComOObjeto)
{
    FabricaTelaEsperaJanela fabrica;
    {
        const std::unique_ptr<TelaEspera> espera = fabrica.abre();
        auto *tela = dynamic_cast<TfrmAguardeVista *>(espera.get());
        // Stops the test here if the factory made another type, since the next lines use the
        // pointer.
        ASSERT_NE(tela, nullptr);
        EXPECT_TRUE(tela->isVisible());
        EXPECT_TRUE(cursorDeEspera());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AguardeVista, CursorDeOutroQueVinhaAntesFica)
{
    // A cursor set by someone else lies below the hourglass. An hourglass left over from the
    // second showing would cover it, and one removal too many would take it away.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    {
        TfrmAguardeVista tela;
        tela.mostra();
        tela.hide();
        tela.show(); // shown again: one hourglass, still undone once
        EXPECT_TRUE(cursorDeEspera());
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Removes the test's own cursor, as TearDown expects an empty stack.
    QApplication::restoreOverrideCursor();
}

TEST_F(AguardeVista, OUsuarioNaoFechaACaixa)
{
    TfrmAguardeVista tela;
    tela.mostra();
    // A new event starts out accepted, so finding it not accepted below proves that the box
    // refused it.
    QCloseEvent pedido;
    QSpontaneKeyEvent::setSpontaneous(&pedido); // as the close box or Alt+F4 send it
    QApplication::instance()->notify(&tela, &pedido); // sendEvent would take the flag away
    EXPECT_FALSE(pedido.isAccepted());
    EXPECT_TRUE(tela.isVisible());
    QTest::keyClick(&tela, Qt::Key_Escape);
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(AguardeVista, NuncaMostradaNaoMexeNoCursor)
{
    { TfrmAguardeVista tela; }
    // With no hourglass added, the destructor has nothing to remove.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
