/*
 * Drives the parameters window with simulated clicks and keys, then reads the MERIVON/QUADRO2
 * entry back from the INI file. The fixture supplies the program folder and its INI file and hands
 * the exception form a recorder of messages, which the tests inspect afterwards. Besides the
 * stored choice, the tests cover the neighbouring entries of the same file and a save that fails.
 */
#include "AnoFiscalTeste.h"
#include "MensagensAnotadas.h"
#include "TfrmAppException.h"
#include "TfrmParamentros.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Parametros : public ::testing::Test, public AnoFiscalTeste
{
protected:
    // excecoes is already built when this body runs and still alive when the destructor body runs,
    // so the global pointer refers to a live object for the whole test.
    Parametros() { frmAppException = &excecoes; }
    ~Parametros() override { frmAppException = nullptr; }

    MensagensAnotadas mensagens;
    // Must stay below mensagens: members are built in declaration order and this one is
    // constructed from it.
    TfrmAppException excecoes{mensagens};
};

TEST_F(Parametros, ShowsTheStoredChoiceAndStoresTheSelectedOneOnSair)
{
    struct Caso
    {
        const char *gravado; // null: no key
        bool mudaEscolha;
        bool mostraOrcamento;
        const char *gravaSaindo;
    };
    // A missing key, an empty one and "O" show porOrcamento. The other texts tried, lower-case "o"
    // included, show porCronograma and are rewritten as "C" on leaving.
    const Caso casos[] = {
        {nullptr, false, true, "O"}, {"", false, true, "O"},  {"O", false, true, "O"},
        {"o", false, false, "C"},    {"C", false, false, "C"}, {"X", false, false, "C"},
        {"C", true, false, "O"},     {"O", true, true, "C"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gravado ? c.gravado : "(sem chave)");
        if (c.gravado) // the first case finds the file without the key
            ini().writeString("MERIVON", "QUADRO2", c.gravado);
        TfrmParamentros tela;
        tela.show();
        EXPECT_EQ(tela.windowTitle(), "Parâmetros");
        EXPECT_EQ(tela.porOrcamento()->isChecked(), c.mostraOrcamento);
        EXPECT_EQ(tela.porCronograma()->isChecked(), !c.mostraOrcamento);
        if (c.mudaEscolha) {
            QRadioButton *outra = c.mostraOrcamento ? tela.porCronograma() : tela.porOrcamento();
            // Aims 8 pixels from the left edge, at the indicator, because a radio button ignores
            // clicks outside its indicator and label.
            QTest::mouseClick(outra, Qt::LeftButton, {}, QPoint(8, outra->height() / 2));
        }
        QTest::keyClick(&tela, Qt::Key_Escape); // no way out but "Sair"
        EXPECT_TRUE(tela.isVisible());
        QTest::mouseClick(tela.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(ini().readString("MERIVON", "QUADRO2"), c.gravaSaindo);
    }
    EXPECT_TRUE(mensagens.mostradas.empty());
}

TEST_F(Parametros, WritingKeepsTheRestOfTheSharedFile)
{
    const QString antes = ini().readString("TELV", "Caminho_Base_Dados");
    TfrmParamentros tela;
    tela.show();
    QTest::mouseClick(tela.findChild<QPushButton *>("Button1"), Qt::LeftButton);
    EXPECT_EQ(ini().readString("TELV", "Caminho_Base_Dados"), antes);
    EXPECT_EQ(ini().readString("MERIVON", "QUADRO2"), "O");
}

TEST_F(Parametros, FileThatCannotBeWrittenIsReportedAndTheScreenStaysOpen)
{
    TfrmParamentros tela;
    tela.show();
    // The file turns into a folder behind the screen's back: no one can write it, not even root.
    const QString arquivo = pasta() + "TELV.INI";
    ASSERT_TRUE(QFile::rename(arquivo, arquivo + ".guardado"));
    ASSERT_TRUE(QDir().mkdir(arquivo));
    QTest::mouseClick(tela.findChild<QPushButton *>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(tela.isVisible());
    // Must stop the test when nothing was recorded, since the next line indexes the first message.
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_FALSE(mensagens.mostradas[0].texto.isEmpty());
    // The folder has to go first, or its name would block the file's return.
    QDir().rmdir(arquivo);
    QFile::rename(arquivo + ".guardado", arquivo);
}

} // namespace
