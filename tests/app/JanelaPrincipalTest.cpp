/*
 * Drives the main window and the start-up function with real clicks and checks captions, status
 * bar, child windows and Alt keys. The Inicio tests work over a database with one client row; two
 * of them point the global dm at a local Tdm before building the window and put it back to null at
 * the end. The tests run no event loop of their own, so each step that relies on a posted event (a
 * deferred deletion, a queued call, a focus change) is followed by an explicit flush before the
 * result is read.
 */
#include "AnoFiscalTeste.h"
#include "DiarioIndice.h"
#include "Inicializacao.h"
#include "MensagensAnotadas.h"
#include "TFrmCriticasDiario.h"
#include "TFrmIndiceSaude.h"
#include "TelaEspera.h"
#include "TFrmPrincipalCorvalen.h"
#include "TEvFocusColor.h"
#include "Tdm.h"
#include "VersaoPrograma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// A program folder with TELV.INI and the fiscal year's database beside it.
class Inicio : public ::testing::Test, public AnoFiscalTeste
{
protected:
    Inicio()
    {
        // This name is what status panel 1 must show once the window has been shown.
        db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura de Itaúna', '1', '2020')");
    }
    // VersaoPlanilha is a global that the window's first show fills, so it would otherwise carry
    // over into the next test.
    ~Inicio() override { VersaoPlanilha.clear(); }

    MensagensAnotadas mensagens;
};

TEST_F(Inicio, RefusalsShowTheirMessageAndEndTheProgram)
{
    struct Caso
    {
        const char *chave;
        const char *valor;
        QStringList argumentos;
        QString titulo;
        QString inicioTexto;
        IconeMensagem icone;
    };
    // The first two cases break one setting of TELV.INI and pass good arguments. The last two set
    // the year to 2020 and fail on the arguments: none at all, then "TL", which shows that the
    // "tl" accepted elsewhere is compared with its case.
    const Caso casos[] = {
        {"DLL", "libz.so.1", {"tl", "S", "ana"}, "Erro na Base de Dados",
         "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dll) !!! \r\rSOLUÇÃO:\r",
         IconeMensagem::Nenhum},
        {"ano", "2019", {"tl", "S", "ana"}, "Erro na Base de Dados",
         "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.", IconeMensagem::Nenhum},
        {"ano", "2020", {}, "Atenção", "Este programa só pode ser executado pelo Módulo Principal !", IconeMensagem::Erro},
        {"ano", "2020", {"TL", "S", "ana"}, "Atenção", "Este programa só pode ser executado pelo Módulo Principal !",
         IconeMensagem::Erro},
    };
    for (const Caso &c : casos) {
        // The old value goes back at the end of the pass, so that each case meets its own fault
        // and not the one left by the case before it.
        const QString antes = ini().readString("TELV", c.chave);
        ini().writeString("TELV", c.chave, c.valor);
        mensagens.mostradas.clear();
        EXPECT_EQ(Inicializa(c.argumentos, mensagens), 1);
        // Exactly one message: the start-up stops at its first refusal. It is an ASSERT because
        // the lines below index element 0.
        ASSERT_EQ(mensagens.mostradas.size(), 1u) << c.chave;
        EXPECT_EQ(mensagens.mostradas[0].titulo, c.titulo);
        EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith(c.inicioTexto)) << mensagens.mostradas[0].texto.toStdString();
        EXPECT_EQ(mensagens.mostradas[0].icone, c.icone);
        // A refused start must leave no data module behind.
        EXPECT_EQ(dm, nullptr);
        ini().writeString("TELV", c.chave, antes);
    }
    // The table compares just the beginning of each text, so the end of the long library message
    // is checked here on the constant itself.
    EXPECT_TRUE(kMensagemBibliotecaAusente.endsWith(
        "marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado."));
}

TEST_F(Inicio, FirstShowFillsTheStatusBarAndVersaoPlanilha)
{
    // Declared outside the loop so that it outlives both windows; dm is a plain pointer to it and
    // must be null again before it goes out of scope.
    Tdm modulo;
    dm = &modulo;
    // The user's name is the third argument. With "tl" alone the panel keeps its label and shows
    // nothing after it.
    for (const auto &[argumentos, usuario] : {std::pair{QStringList{"tl", "S", "Maria"}, QString("Usuário: Maria")},
                                               std::pair{QStringList{"tl"}, QString("Usuário: ")}}) {
        TFrmPrincipalCorvalen janela(argumentos);
        EXPECT_EQ(janela.windowTitle(), "Módulo de Saúde - {PCASP}");
        // Before the first show panel 2 holds this text; showing the window replaces it with the
        // user.
        EXPECT_EQ(janela.painelStatus(2), "TELV - Telvarium");
        // Building the window must not fill VersaoPlanilha. In the first pass (three arguments) it
        // has to be empty; in the second (one argument) it still holds the text from the first
        // pass, which the size test lets through.
        EXPECT_TRUE(VersaoPlanilha.isEmpty() || argumentos.size() == 1);
        janela.show();
        EXPECT_EQ(janela.painelStatus(1), "Prefeitura de Itaúna");
        EXPECT_EQ(janela.painelStatus(2), usuario);
        EXPECT_EQ(janela.painelStatus(3), "Versão: " + VersaoExe());
        EXPECT_EQ(VersaoPlanilha, " - Zidirivu Dozuz Versão 2020");
    }
    dm = nullptr;
}

TEST_F(Inicio, SideBarOpensTheHealthMinimumPanelAsTheOnlyMaximizedChild)
{
    // Gives the index its two rows, March and June, counted below.
    insereDiarioIndice(db);
    Tdm modulo;
    dm = &modulo;
    {
        // The inner block destroys the window and its panel while dm still points at a living Tdm.
        TFrmPrincipalCorvalen janela({"tl"});
        janela.show();
        // SpeedButton9 opens another child first, so the single child found below also proves that
        // opening the panel replaces what was there.
        for (const char *botao : {"SpeedButton9", "BtnIndiceSaude"}) {
            auto *b = janela.findChild<QToolButton *>(botao);
            ASSERT_NE(b, nullptr) << botao;
            QTest::mouseClick(b, Qt::LeftButton);
            // deleteLater waits for an event loop that the test never returns to; without this
            // flush the child being replaced could still be counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QList<QMdiSubWindow *> filhas = janela.areaMdi()->subWindowList();
        ASSERT_EQ(filhas.size(), 1);
        EXPECT_TRUE(filhas[0]->isMaximized());
        auto *painel = qobject_cast<TFrmIndiceSaude *>(filhas[0]->widget());
        ASSERT_NE(painel, nullptr);
        EXPECT_EQ(painel->windowTitle(), "Índice da Saúde");
        // Computed on opening, once the window can repaint again (not inside the show, while the
        // window's drawing is frozen): March and June.
        EXPECT_EQ(painel->indice().rowCount(), 0);
        EXPECT_TRUE(janela.updatesEnabled());
        // The computation was queued as a call on the panel. Delivering just the panel's MetaCall
        // events runs it, and the rows go from 0 to 2.
        QCoreApplication::sendPostedEvents(painel, QEvent::MetaCall);
        EXPECT_EQ(painel->indice().rowCount(), 2);
        auto *fechar = painel->findChild<QPushButton *>("BtnFechar");
        ASSERT_NE(fechar, nullptr);
        QTest::mouseClick(fechar, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(janela.areaMdi()->subWindowList().isEmpty());
    }
    dm = nullptr;
}

TEST(JanelaPrincipal, CaptionCarriesTheExecutablesDateWhenItIsInstalled)
{
    QTemporaryDir pasta;
    const QString p = pasta.path() + "/";
    // With no such file in the folder the caption is the plain one, without date or version.
    EXPECT_EQ(TFrmPrincipalCorvalen::tituloComData(p, "Corvalen2020", "1.2.3.4"), "Módulo de Saúde - {PCASP}");
    QFile arquivo(p + "Corvalen2020");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    // setFileTime needs an open file, hence the second open. The single digits of 9:05:07 show
    // that the caption pads them to 09:05:07.
    arquivo.setFileTime(QDateTime(QDate(2020, 4, 15), QTime(9, 5, 7)), QFileDevice::FileModificationTime);
    arquivo.close();
    EXPECT_EQ(TFrmPrincipalCorvalen::tituloComData(p, "Corvalen2020", "1.2.3.4"),
              "Módulo Saúde - {PCASP} - Atualizado dia 15/04/2020 09:05:07 - Versão : 1.2.3.4");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    // Midnight exactly counts as a date without a time, so the caption drops the hour altogether.
    arquivo.setFileTime(QDateTime(QDate(2020, 4, 15), QTime(0, 0)), QFileDevice::FileModificationTime);
    arquivo.close();
    EXPECT_EQ(TFrmPrincipalCorvalen::tituloComData(p, "Corvalen2020", "1.2.3.4"),
              "Módulo Saúde - {PCASP} - Atualizado dia 15/04/2020 - Versão : 1.2.3.4");
}

TEST(JanelaPrincipal, ExitButtonClosesTheChildFirstThenTheWindow)
{
    TFrmPrincipalCorvalen janela({"tl"});
    janela.show();
    // The area wraps the bare widget in a QMdiSubWindow and takes ownership of it, so nothing here
    // deletes it.
    QMdiSubWindow *filha = janela.areaMdi()->addSubWindow(new QWidget);
    filha->show();
    janela.areaMdi()->setActiveSubWindow(filha);
    auto *sair = janela.findChild<QToolButton *>("SpeedButton1");
    ASSERT_NE(sair, nullptr);
    QTest::mouseClick(sair, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.areaMdi()->subWindowList().isEmpty());
    EXPECT_TRUE(janela.isVisible());
    // The same button, now with no child left to close, closes the window itself.
    QTest::mouseClick(sair, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

// An Alt key shared by the menu bar and the side bar reaches only one of them.
TEST(JanelaPrincipal, EveryMnemonicOfTheMenuAndTheSideBarIsItsOwn)
{
    TFrmPrincipalCorvalen janela({"tl"});
    // Maps each Alt key to the first text that claimed it. A second claim makes emplace return
    // false, and the failure message names both texts.
    std::map<QKeySequence, QString> donos;
    QStringList textos;
    for (const QAction *a : janela.menuBar()->actions())
        textos << a->text();
    for (const QToolButton *b : janela.findChildren<QToolButton *>())
        textos << b->text();
    for (const QString &t : textos) {
        // "&Abc" yields Alt+A; a text without an ampersand yields an empty sequence and is
        // skipped.
        const QKeySequence tecla = QKeySequence::mnemonic(t);
        if (tecla.isEmpty())
            continue;
        EXPECT_TRUE(donos.emplace(tecla, t).second)
            << tecla.toString().toStdString() << ": " << t.toStdString() << " / " << donos[tecla].toStdString();
    }
    // Also shows that the walk collected real texts, since an empty list would pass the loop
    // unnoticed.
    EXPECT_TRUE(donos.count(QKeySequence(Qt::ALT | Qt::Key_R))); // Críticas do Diário
}

// The panels shown inside the main window share its Alt keys: each of theirs must be its own, or
// Alt+C in "Críticas do Diário" would open the settings menu instead of exporting the CSV.
TEST_F(Inicio, ThePanelsMnemonicsDoNotMeetTheMainWindows)
{
    TFrmPrincipalCorvalen janela({"tl"});
    QStringList daJanela;
    for (const QAction *a : janela.menuBar()->actions())
        daJanela << a->text();
    for (const QToolButton *b : janela.findChildren<QToolButton *>())
        daJanela << b->text();
    // The panels keep references to these objects, so they are declared first and destroyed last.
    Tdm modulo;
    SemTelaEspera semEspera;
    TFrmCriticasDiario criticas(modulo, semEspera, mensagens);
    TFrmIndiceSaude indice(modulo, semEspera, mensagens);
    for (QWidget *painel : std::initializer_list<QWidget *>{&criticas, &indice}) {
        SCOPED_TRACE(painel->objectName().toStdString());
        // Starts afresh for each panel: a panel is held against the window and itself, while the
        // two panels may share a key with each other.
        std::map<QKeySequence, QString> donos;
        QStringList textos = daJanela;
        for (const QAbstractButton *b : painel->findChildren<QAbstractButton *>())
            textos << b->text();
        // A label's mnemonic acts only through its buddy, so labels without one claim no key.
        for (const QLabel *l : painel->findChildren<QLabel *>())
            if (l->buddy())
                textos << l->text();
        for (const QString &t : textos) {
            const QKeySequence tecla = QKeySequence::mnemonic(t);
            if (!tecla.isEmpty())
                EXPECT_TRUE(donos.emplace(tecla, t).second)
                    << tecla.toString().toStdString() << ": " << t.toStdString() << " / " << donos[tecla].toStdString();
        }
    }
}

TEST(JanelaPrincipal, EveryInputOfEveryScreenIsHighlightedInMoneyGreen)
{
    TFrmPrincipalCorvalen janela({"tl"});
    janela.show();
    auto *realce = janela.findChild<TEvFocusColor *>("EvFocusColor1");
    ASSERT_NE(realce, nullptr);
    EXPECT_EQ(realce->Color(), QColor(192, 220, 192));
    EXPECT_FALSE(realce->ChangeFont());

    QDialog outraTela; // a screen of its own, not a child of the main window
    auto *campo = new QLineEdit(&outraTela);
    outraTela.show();
    // Keyboard focus goes to a widget of the active window, so the dialog is activated before its
    // field asks for it.
    QApplication::setActiveWindow(&outraTela);
    campo->setFocus();
    QCoreApplication::processEvents();
    // The highlighter belongs to the main window, yet it must follow the focus into a separate
    // top-level dialog.
    EXPECT_EQ(TEvFocusColor::ControleRealcado(), campo);
    EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(192, 220, 192));
}

} // namespace
