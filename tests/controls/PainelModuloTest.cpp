/*
 * Checks when a panel starts its opening work and how its close button ends it. PainelContado
 * counts the calls to aoAbrir. The tests deliver posted events by hand, so they can look at the
 * panel both before and after the deferred work runs.
 */
#include "PainelModulo.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class PainelContado : public PainelModulo
{
public:
    // When given, fora must outlive the panel; it lets a test read the count after the panel is
    // gone.
    explicit PainelContado(int *fora = nullptr) : PainelModulo("FrmTeste", "Teste", "Teste - Faixa", nullptr), fora(fora)
    {
        fechar = botaoFechar();
        coluna()->addWidget(fechar);
    }
    int aberturas = 0;
    int *fora;
    QPushButton *fechar;

protected:
    void aoAbrir() override
    {
        ++aberturas;
        if (fora)
            ++*fora;
    }
};

} // namespace

TEST(PainelModulo, StartsItsWorkOnceAfterTheFirstShowIsOver)
{
    PainelContado painel;
    EXPECT_EQ(painel.objectName(), "FrmTeste");
    EXPECT_EQ(painel.windowTitle(), "Teste");
    EXPECT_EQ(painel.findChild<QLabel *>("PnTitulo")->text(), "Teste - Faixa");
    painel.show();
    EXPECT_EQ(painel.aberturas, 0);
    // Showing posts the work as a MetaCall event instead of running it, so delivering that event
    // here takes the count from 0 to 1.
    QCoreApplication::sendPostedEvents(&painel, QEvent::MetaCall);
    EXPECT_EQ(painel.aberturas, 1);
    painel.hide();
    painel.show();
    QCoreApplication::sendPostedEvents(&painel, QEvent::MetaCall);
    EXPECT_EQ(painel.aberturas, 1);
}

TEST(PainelModulo, AWorkPendingWhenThePanelDiesIsDropped)
{
    int aberturas = 0;
    auto painel = std::make_unique<PainelContado>(&aberturas);
    painel->show();
    painel.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(aberturas, 0);
}

TEST(PainelModulo, FecharClosesTheMdiChildOrThePanelAlone)
{
    PainelContado sozinho;
    sozinho.show();
    QTest::mouseClick(sozinho.fechar, Qt::LeftButton);
    EXPECT_FALSE(sozinho.isVisible());
    EXPECT_FALSE(sozinho.fechar->autoDefault());

    QMdiArea area;
    auto *painel = new PainelContado;
    QMdiSubWindow *filha = area.addSubWindow(painel);
    filha->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    filha->show();
    QTest::mouseClick(painel->fechar, Qt::LeftButton);
    // WA_DeleteOnClose deletes through a deferred event, which has to be delivered before the
    // area's list is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}
