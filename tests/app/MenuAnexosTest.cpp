/*
 * Exercises the annex menu by mouse and keyboard, first alone and then as a child of the main
 * window. MenuAnotado replaces the two hooks through which the menu opens screens and addresses,
 * so a test acts on the list or a button and then compares the recorded numbers, the ticks and the
 * link's state. The last test uses the real main window and follows the global FrmMenuAnexos
 * through opening, reopening and closing.
 */
#include "TFrmMenuAnexos.h"
#include "TFrmPrincipalCorvalen.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// An annex menu whose Quadro screens and web addresses are recorded instead of opened.
struct MenuAnotado
{
    MenuAnotado()
    {
        // The hooks capture this, so a MenuAnotado must stay where it was built.
        menu.AbreQuadro = [this](int quadro) { abertos.push_back(quadro); };
        menu.AbreEndereco = [this](const QUrl &endereco) {
            enderecos.push_back(endereco);
            // Read at the time of the call, so a test can switch between success and failure from
            // one click to the next.
            return enderecoAbre;
        };
        // The fixed height leaves empty space under the four rows, which the click below them
        // needs.
        menu.resize(800, 400);
        menu.show();
    }

    void clicaLinha(int linha)
    {
        // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and
        // not to the list.
        QTreeWidget *lista = menu.lista();
        const QRect area = lista->visualItemRect(lista->topLevelItem(linha));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    }

    QList<Qt::CheckState> marcas() const
    {
        QList<Qt::CheckState> m;
        for (int i = 0; i < menu.lista()->topLevelItemCount(); ++i)
            m << menu.lista()->topLevelItem(i)->checkState(0);
        return m;
    }

    TFrmMenuAnexos menu;
    std::vector<int> abertos;
    std::vector<QUrl> enderecos;
    bool enderecoAbre = true;
};

TEST(MenuAnexos, ListsTheFourQuadrosUnticked)
{
    MenuAnotado m;
    QTreeWidget *lista = m.menu.lista();
    EXPECT_EQ(m.menu.windowTitle(), "Relação de Quadros do Ensino");
    ASSERT_EQ(lista->topLevelItemCount(), 4);
    // The numbering skips 4: row index 3 is Quadro 5, so a row's index plus one is not always its
    // number.
    const QStringList esperadas[] = {{"01", "QUADRO 1", "RECEITAS DE IMPOSTOS"},
                                     {"02", "QUADRO 2", "RECEITAS VINCULADAS"},
                                     {"03", "QUADRO 3", "DESPESAS ORÇAMENTÁRIAS"},
                                     {"05", "QUADRO 5", "RESUMO DA APLICAÇÃO EM SAÚDE - RECURSOS PRÓPRIOS"}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(lista->topLevelItem(i)->text(c), esperadas[i][c]);
    EXPECT_EQ(lista->headerItem()->text(0), "Nº");
    EXPECT_EQ(lista->columnWidth(2), 520);
    EXPECT_EQ(m.marcas(), QList<Qt::CheckState>(4, Qt::Unchecked));
}

TEST(MenuAnexos, ClickOnARowTicksItAndOpensItsScreenEachTime)
{
    MenuAnotado m;
    m.clicaLinha(2);
    m.clicaLinha(2);
    m.clicaLinha(3);
    // Rows 2, 2 and 3 open Quadros 3, 3 and 5. The second click on row 2 opens it again but leaves
    // the tick on instead of toggling it.
    EXPECT_EQ(m.abertos, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(m.marcas(), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Checked, Qt::Checked}));
}

// From the keyboard: Down walks the rows, and Enter (either key) or Space opens the row it stands
// on as a click does, tick included. A double-click opens the row once.
TEST(MenuAnexos, EnterSpaceAndADoubleClickOpenARowAsAClickDoes)
{
    MenuAnotado m;
    QTreeWidget *lista = m.menu.lista();
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Down);
    // Where the first Down lands depends on whether the list already had a current row, so the
    // position is read here and the later rows are counted from it.
    const QModelIndex atual = lista->currentIndex();
    QTest::keyClick(lista, Qt::Key_Return);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Space);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Enter, Qt::KeypadModifier);
    std::vector<int> esperados;
    // Return opens the row read above, Down and Space the next, two Ups and Enter the one before.
    // From row 1 that is rows 1, 2, 0, so Quadros 2, 3, 1, each number taken from the last digit
    // of "QUADRO n".
    for (int linha : {atual.row(), atual.row() + 1, atual.row() - 1})
        esperados.push_back(lista->topLevelItem(linha)->text(1).back().digitValue());
    EXPECT_EQ(m.abertos, esperados);
    QList<Qt::CheckState> marcas(4, Qt::Unchecked);
    for (int linha : {atual.row(), atual.row() + 1, atual.row() - 1})
        marcas[linha] = Qt::Checked;
    EXPECT_EQ(m.marcas(), marcas);

    m.abertos.clear();
    const QRect area = lista->visualItemRect(lista->topLevelItem(3));
    // Through the window, as the window system delivers it: press, release, press, release.
    QTest::mouseDClick(m.menu.windowHandle(), Qt::LeftButton, {}, lista->viewport()->mapTo(&m.menu, area.center()));
    // One entry, though a double click carries two presses and two releases.
    EXPECT_EQ(m.abertos, std::vector<int>{5});
    EXPECT_EQ(lista->topLevelItem(3)->checkState(0), Qt::Checked);
}

TEST(MenuAnexos, ClickBelowTheRowsOpensNothing)
{
    MenuAnotado m;
    QTreeWidget *lista = m.menu.lista();
    // Five pixels above the bottom edge, past the last row.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(100, lista->viewport()->height() - 5));
    EXPECT_TRUE(m.abertos.empty());
    EXPECT_EQ(m.marcas(), QList<Qt::CheckState>(4, Qt::Unchecked));
}

TEST(MenuAnexos, HelpButtonAndLinkOpenTheSpreadsheetAddress)
{
    MenuAnotado m;
    auto *rotulo = m.menu.findChild<QLabel *>("RzURLLabel1");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->text().contains(
        "Clique aqui para fazer download da Planilha disponibilizada no site da AUDESP [Saúde 2020]"));

    m.enderecoAbre = false; // the system cannot open it: the link stays unvisited, no word said
    QTest::mouseClick(m.menu.findChild<QToolButton *>("spHelp"), Qt::LeftButton);
    EXPECT_FALSE(m.menu.linkVisitado());

    m.enderecoAbre = true;
    // Emits the label's signal directly, which spares finding the link's position inside the text.
    emit rotulo->linkActivated(TFrmMenuAnexos::kPlanilhaAudesp.toString());
    EXPECT_TRUE(m.menu.linkVisitado());
    QTest::mouseClick(m.menu.findChild<QToolButton *>("spHelp"), Qt::LeftButton);
    // Button, link, button. The failed attempt counts too, because the hook records the address
    // before it answers.
    ASSERT_EQ(m.enderecos.size(), 3u);
    for (const QUrl &u : m.enderecos)
        EXPECT_EQ(u, TFrmMenuAnexos::kPlanilhaAudesp);
    EXPECT_EQ(TFrmMenuAnexos::kPlanilhaAudesp.scheme(), "https");
    EXPECT_TRUE(TFrmMenuAnexos::kPlanilhaAudesp.host().endsWith("tce.sp.gov.br"));
}

TEST(MenuAnexos, DemonstrativosKeepsOneMenuAndTheExitButtonClosesItFirst)
{
    TFrmPrincipalCorvalen janela({"tl"});
    janela.show();
    auto *demonstrativos = janela.findChild<QToolButton *>("SpeedButton9");
    ASSERT_NE(demonstrativos, nullptr);
    EXPECT_TRUE(demonstrativos->isEnabled());
    // The second click must leave one child, not two, with FrmMenuAnexos pointing at the one on
    // display.
    for (int vez = 0; vez < 2; ++vez) {
        QTest::mouseClick(demonstrativos, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(janela.areaMdi()->subWindowList().size(), 1);
        QMdiSubWindow *filha = janela.areaMdi()->subWindowList().front();
        EXPECT_TRUE(filha->isMaximized());
        EXPECT_EQ(qobject_cast<TFrmMenuAnexos *>(filha->widget()), FrmMenuAnexos);
    }
    QTest::mouseClick(janela.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.areaMdi()->subWindowList().isEmpty());
    // Closing the child must also clear the global, or it would point at a deleted menu.
    EXPECT_EQ(FrmMenuAnexos, nullptr);
    EXPECT_TRUE(janela.isVisible());
}

} // namespace
