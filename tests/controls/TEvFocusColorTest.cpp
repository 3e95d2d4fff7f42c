/*
 * Checks that the control with the focus takes the highlight colour and font, and that it gets its
 * own look back when the focus moves on. The fixture opens a window with an edit and a button and
 * then attaches the highlighter; tests add further controls with focaNovo and judge the result by
 * palette, font and ControleRealcado. The button serves as a resting place, since focusing it ends
 * a highlight without starting another. Several tests change settings while a control has the
 * focus, because a new setting must show without a focus change.
 */
#include "TEvDateEdit.h"
#include "TEvFocusColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QColor kVerdeDinheiro(192, 220, 192);

// A main window with a plain edit and a button, and the highlighter on it as the program sets it.
class Realce : public ::testing::Test
{
protected:
    Realce()
    {
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(&edit);
        layout->addWidget(&botao);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        // Read before the highlighter exists, so it holds the edit's untouched background for
        // later comparison.
        baseNormal = edit.palette().color(QPalette::Base);
        realce = new TEvFocusColor(&janela);
        realce->setColor(kVerdeDinheiro);
        realce->setChangeFont(false);
    }

    // Adds a control to the window and gives it the focus.
    QWidget *focaNovo(QWidget *controle)
    {
        janela.layout()->addWidget(controle);
        controle->show();
        controle->setFocus();
        // The focus can end up on an inner widget of the control, so callers get the widget that
        // really holds it and check that one.
        return QApplication::focusWidget();
    }

    bool realcado(const QWidget *controle) const
    {
        return controle->palette().color(QPalette::Base) == kVerdeDinheiro;
    }

    QWidget janela;
    QLineEdit edit{&janela};
    QPushButton botao{QStringLiteral("OK"), &janela};
    TEvFocusColor *realce = nullptr;
    QColor baseNormal;
};

TEST_F(Realce, DefaultsOfANewInstance)
{
    QWidget dono;
    QFont fonte = dono.font();
    // An unusual size tells the owner's font apart from the application's default, which the new
    // instance must not take instead.
    fonte.setPointSize(15);
    dono.setFont(fonte);
    TEvFocusColor novo(&dono);
    EXPECT_TRUE(novo.ChangeColor());
    EXPECT_TRUE(novo.ChangeFont());
    EXPECT_EQ(novo.Color(), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(novo.Font(), fonte);
    EXPECT_EQ(novo.Controls(), TEvFocusControl::fcEdit | TEvFocusControl::fcMemo | TEvFocusControl::fcComboBox
                                   | TEvFocusControl::fcListBox | TEvFocusControl::fcRichEdit);
    EXPECT_EQ(novo.SkipTag(), 0);
    EXPECT_TRUE(novo.SpecialControls().isEmpty());
}

TEST_F(Realce, KindsOfControl)
{
    struct Caso
    {
        const char *nome;
        std::function<QWidget *()> cria;
        bool realcado;
    };
    // By default the fields, memos, combos and the list box are highlighted. Tree widgets are not,
    // with or without root decoration, and neither are grids, buttons and check boxes.
    const Caso casos[] = {
        {"edit", [] { return new QLineEdit; }, true},
        {"date edit", [] { return new TEvDateEdit; }, true},
        {"spin box", [] { return new QSpinBox; }, true},
        {"memo", [] { return new QPlainTextEdit; }, true},
        {"plain-text QTextEdit", [] { auto *t = new QTextEdit; t->setAcceptRichText(false); return t; }, true},
        {"rich edit", [] { return new QTextEdit; }, true},
        {"drop-down list", [] { auto *c = new QComboBox; c->addItems({"1", "2"}); return c; }, true},
        {"editable combo", [] { auto *c = new QComboBox; c->setEditable(true); return c; }, true},
        {"list box", [] { auto *l = new QListWidget; l->addItem("a"); return l; }, true},
        {"tree view", [] { auto *t = new QTreeWidget; t->addTopLevelItem(new QTreeWidgetItem({"a"})); return t; }, false},
        {"list view", [] { auto *t = new QTreeWidget; t->setRootIsDecorated(false); return t; }, false},
        {"grid", [] { return new QTableWidget(2, 2); }, false},
        {"button", [] { return new QPushButton("x"); }, false},
        {"check box", [] { return new QCheckBox("x"); }, false},
    };
    for (const Caso &c : casos) {
        // The control is destroyed at the end of the pass, after the focus has gone to the button,
        // so the next case starts with nothing highlighted.
        std::unique_ptr<QWidget> controle(c.cria());
        QWidget *focado = focaNovo(controle.get());
        ASSERT_TRUE(focado == controle.get() || controle->isAncestorOf(focado)) << c.nome;
        EXPECT_EQ(realcado(focado), c.realcado) << c.nome;
        EXPECT_EQ(TEvFocusColor::ControleRealcado() == focado, c.realcado) << c.nome;
        if (auto *combo = qobject_cast<QComboBox *>(focado); combo && !combo->isEditable()) {
            // A drop-down list without an edit may be drawn with the Button colour instead of
            // Base, so the highlight has to set both.
            EXPECT_EQ(combo->palette().color(QPalette::Button), kVerdeDinheiro);
        }
        // Tabbing on to a button gives the control its own look back; the button stays as it is.
        botao.setFocus();
        EXPECT_FALSE(realcado(focado)) << c.nome;
        // An unset WA_SetPalette means that the control inherits its palette again. Writing the
        // old colours back as a fixed palette would look the same but cut it off from later
        // changes.
        EXPECT_FALSE(focado->testAttribute(Qt::WA_SetPalette)) << c.nome;
        EXPECT_FALSE(realcado(&botao));
        EXPECT_EQ(TEvFocusColor::ControleRealcado(), nullptr);
    }
}

TEST_F(Realce, ControlsAndSpecialControlsWidenTheKinds)
{
    // These join the window as children, but as local variables they are destroyed before the
    // fixture's window, so the window does not delete them again.
    QTreeWidget arvore;
    QTableWidget grade(2, 2);
    focaNovo(&grade);
    EXPECT_FALSE(realcado(&grade));
    realce->setSpecialControls({"QTableWidget"});
    EXPECT_TRUE(realcado(&grade)) << "a new setting shows at once";
    // QTableView is the base class of QTableWidget, and naming a base does not cover the classes
    // derived from it.
    realce->setSpecialControls({"QTableView"});
    EXPECT_FALSE(realcado(&grade)) << "the class name must match exactly";

    realce->setControls(realce->Controls() | TEvFocusControl::fcTreeView);
    focaNovo(&arvore);
    EXPECT_TRUE(realcado(&arvore));
    // This replaces the set instead of adding to it, so plain edits are no longer highlighted.
    realce->setControls(TEvFocusControl::fcTreeView);
    edit.setFocus();
    EXPECT_FALSE(realcado(&edit));
}

TEST_F(Realce, SkipTagAndTheVeto)
{
    struct Caso
    {
        int tag;
        int skipTag;
        bool veta;
        bool realcado;
    };
    // A control is skipped when its Tag equals a SkipTag other than 0. SkipTag 0 switches the rule
    // off, so the edit with Tag 0 is still highlighted in the third case; the last one is stopped
    // by the handler alone.
    const Caso casos[] = {
        {5, 5, false, false},
        {5, 0, false, true},
        {0, 0, false, true},
        {5, 3, false, true},
        {0, 0, true, false},
    };
    for (const Caso &c : casos) {
        // Leaving the edit first makes the later setFocus a real focus change, without which no
        // question would be asked.
        botao.setFocus();
        edit.setProperty("Tag", c.tag);
        realce->setSkipTag(c.skipTag);
        int perguntas = 0;
        realce->OnChangeControl = [&](TEvFocusColor &sender, QWidget *novo, bool &change) {
            EXPECT_EQ(&sender, realce);
            EXPECT_EQ(novo, &edit);
            EXPECT_TRUE(change);
            ++perguntas;
            // The flag arrives as true, so a handler that leaves it alone allows the highlight;
            // setting it to false vetoes it.
            change = !c.veta;
        };
        edit.setFocus();
        EXPECT_EQ(realcado(&edit), c.realcado) << c.tag << " " << c.skipTag << " " << c.veta;
        // Tag 5 with SkipTag 5 is the one case with no question; the others ask exactly once, the
        // vetoed one included.
        EXPECT_EQ(perguntas, c.tag == c.skipTag && c.skipTag != 0 ? 0 : 1) << "a skipped control is not asked about";
    }
}

TEST_F(Realce, FontOnlyWhenAskedAndTheOwnLookComesBack)
{
    QFont grande = janela.font();
    grande.setPointSize(20);
    grande.setBold(true);
    realce->setFont(grande);
    edit.setFocus();
    EXPECT_NE(edit.font(), grande) << "ChangeFont false: only the background";
    // The edit already has the focus, so the font must change right here. Turning the colour off
    // below must then take back the background and leave the font.
    realce->setChangeFont(true);
    EXPECT_EQ(edit.font(), grande);
    realce->setChangeColor(false);
    EXPECT_FALSE(realcado(&edit));
    EXPECT_EQ(edit.font(), grande);
    botao.setFocus();
    EXPECT_FALSE(edit.testAttribute(Qt::WA_SetFont));

    // Given back, the edit inherits its window's font and palette again.
    QFont outra = janela.font();
    // If a fixed font had been left on the edit, this new window font would not reach it.
    outra.setPointSize(17);
    janela.setFont(outra);
    EXPECT_EQ(edit.font().pointSize(), 17);

    // A control with its own palette gets that palette back.
    realce->setChangeColor(true);
    QLineEdit vermelho;
    QPalette paleta = vermelho.palette();
    paleta.setColor(QPalette::Base, Qt::red);
    // An explicitly set palette is the opposite case: after the highlight it must return as the
    // control's own, with WA_SetPalette still set.
    vermelho.setPalette(paleta);
    focaNovo(&vermelho);
    EXPECT_TRUE(realcado(&vermelho));
    botao.setFocus();
    EXPECT_EQ(vermelho.palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(vermelho.testAttribute(Qt::WA_SetPalette));
}

TEST_F(Realce, FollowsModalScreensAndSurvivesTheirDestruction)
{
    auto tela = std::make_unique<QDialog>(&janela);
    auto *campo = new QLineEdit(tela.get());
    auto *data = new TEvDateEdit(tela.get());
    auto *layout = new QVBoxLayout(tela.get());
    layout->addWidget(campo);
    layout->addWidget(data);
    tela->show();
    tela->activateWindow();
    // Activation arrives through the event loop, so the test waits until the dialog really is the
    // active window before it relies on focus changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == tela.get(); }));
    campo->setFocus();
    EXPECT_TRUE(realcado(campo));
    QTest::keyClick(campo, Qt::Key_Tab);
    EXPECT_FALSE(realcado(campo));
    EXPECT_TRUE(realcado(data));
    ASSERT_EQ(TEvFocusColor::ControleRealcado(), data);

    // The dialog dies while its date edit is highlighted. ControleRealcado must then be null and
    // not point at the destroyed control, and the highlighter must still work in the main window.
    tela.reset();
    EXPECT_EQ(TEvFocusColor::ControleRealcado(), nullptr);
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &janela; }));
    edit.setFocus();
    EXPECT_TRUE(realcado(&edit));
    EXPECT_EQ(TEvFocusColor::ControleRealcado(), &edit);
}

TEST_F(Realce, ADateEditThatRefusesItsDateKeepsTheHighlight)
{
    TEvDateEdit data;
    data.setAssumeDefault(false);
    data.OnDateError = [](TEvDateEdit &) {};
    focaNovo(&data);
    QTest::keyClicks(&data, "31042025");
    // Tab tries to leave, but 31/04/2025 is refused and the focus stays on the date edit. The
    // highlight must stay there with it and not pass to the next control.
    QTest::keyClick(&data, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &data);
    EXPECT_TRUE(realcado(&data));
    EXPECT_EQ(TEvFocusColor::ControleRealcado(), &data);
    EXPECT_FALSE(realcado(&edit));
}

TEST_F(Realce, TheLatestInstanceActsAndItsEndGivesTheLookBack)
{
    auto segundo = std::make_unique<TEvFocusColor>(&janela);
    segundo->setColor(Qt::yellow);
    edit.setFocus();
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
    // The instance ends while its highlight is showing. The edit goes back to its normal
    // background, and the older instance does not colour it green in its place.
    segundo.reset();
    EXPECT_EQ(edit.palette().color(QPalette::Base), baseNormal);
    EXPECT_EQ(TEvFocusColor::ControleRealcado(), nullptr);
}

} // namespace
