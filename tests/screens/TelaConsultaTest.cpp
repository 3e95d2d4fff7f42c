/*
 * Exercises the account query screen by keyboard and mouse against a temporary database filled
 * with a small journal. The fixture opens and activates the window first, because nearly all steps
 * act on whichever widget has the focus. A search goes through pesquisa(), and its outcome is read
 * from the grid, the status bar, the total and the recorded messages. The wait screen count tells
 * whether a query ran at all, which separates a refused input from a search that found nothing.
 */
#include "DiarioConsulta.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MensagensAnotadas.h"
#include "TEvDateEdit.h"
#include "TFrmConsultaContas.h"
#include "TfrmAppException.h"
#include "TelaEspera.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the wait screens shown, so a test can tell whether a search ran.
class EsperaContada : public FabricaTelaEspera
{
public:
    // Only openings are counted; the plain screen returned does not report when it is closed.
    std::unique_ptr<TelaEspera> abre() override
    {
        ++abertas;
        return std::make_unique<TelaEspera>();
    }
    int abertas = 0;
};

class TelaConsulta : public ::testing::Test
{
protected:
    // The global handler is set and the journal filled before the window is shown. Waiting for
    // activation matters because foco() has no widget to return while no window of the application
    // is active.
    TelaConsulta()
    {
        frmAppException = &excecoes;
        criaDiarioConsulta(db);
        tela.show();
        tela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tela));
    }

    QWidget *foco() const { return QApplication::focusWidget(); }
    // Keys go to whatever holds the focus, so a chain of calls follows the focus as a user's
    // typing would.
    void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    void pesquisa() { QTest::mouseClick(tela.BitBtn1, Qt::LeftButton); }
    QString status() const { return tela.StatusBar1->currentMessage(); }
    int linhasNaGrade() const { return tela.DBGrid1->model()->rowCount(); }
    // Counts in a transaction of its own, so it depends neither on the screen's filters nor on its
    // grid.
    qint64 linhasDoDiario()
    {
        fb::Transaction tr(db.attachment());
        return fb::query(tr, "SELECT COUNT(*) FROM CONDIA_TCE").rows.front().front().toLongLong();
    }

    // Order matters: tela is built from db, espera and mensagens, so it is declared last and
    // destroyed first.
    TempDatabase db{TempDatabase::Conteudo::TabelasDaSuite};
    EsperaContada espera;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
    TFrmConsultaContas tela{db.attachment(), espera, mensagens};

    // Runs before the members are destroyed, so the global pointer is cleared while excecoes still
    // exists.
    ~TelaConsulta() override { frmAppException = nullptr; }
};

} // namespace

TEST_F(TelaConsulta, StartsEmptyWithTheFirstFilterFocused)
{
    EXPECT_EQ(tela.windowTitle(), "Consulta Contas do Plano de Contas");
    EXPECT_EQ(foco(), tela.edConta);
    EXPECT_EQ(status(), " Registros Encontrados");
    EXPECT_TRUE(tela.evDtINI->DateEmpty());
    EXPECT_TRUE(tela.EvDtFIM->DateEmpty());
    EXPECT_EQ(linhasNaGrade(), 0);
    EXPECT_FALSE(tela.BtnExporta->isEnabled());
}

// The screen has no close button of its own: Esc, Ctrl+W and Ctrl+F4 close it from any field.
TEST_F(TelaConsulta, TheKeyboardClosesTheScreen)
{
    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
    } casos[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_F4, Qt::ControlModifier}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QKeySequence(c.tecla | c.modificadores).toString().toStdString());
        // The previous case has closed the screen, so it is shown and activated again before each
        // key.
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        tela.edSub1->setFocus();
        QTest::keyClick(foco(), c.tecla, c.modificadores);
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(tela.result(), QDialog::Rejected);
    }
    // A plain W is typed, not a close.
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.edConta->setFocus();
    QTest::keyClick(foco(), Qt::Key_W);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(tela.edConta->text(), "w");
}

TEST_F(TelaConsulta, TabVisitsTheFiltersInTheirOrderThenTheButtons)
{
    const QList<QWidget *> ordem = {tela.edConta,  tela.edCatec, tela.evDtINI,    tela.EvDtFIM,
                                    tela.edFuncao, tela.edSub1,  tela.edSub2,     tela.edFon,
                                    tela.edVinGrupo, tela.edVinGodigo, tela.BitBtn1};
    // Starts at 1 because the opening focus is already on the first field.
    for (int i = 1; i < ordem.size(); ++i) {
        tecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), ordem[i]) << "passo " << i;
    }
}

TEST_F(TelaConsulta, EnterAndDownGoForwardUpGoesBackInEveryField)
{
    const QList<QWidget *> ordem = {tela.edConta,  tela.edCatec, tela.evDtINI,    tela.EvDtFIM,
                                    tela.edFuncao, tela.edSub1,  tela.edSub2,     tela.edFon,
                                    tela.edVinGrupo, tela.edVinGodigo, tela.BitBtn1};
    for (int i = 0; i + 1 < ordem.size(); ++i) {
        ordem[i]->setFocus();
        // Alternates the two forward keys: even positions use Return and odd ones Down. Up then
        // has to lead back to the field just left, including from the button.
        tecla(i % 2 ? Qt::Key_Down : Qt::Key_Return);
        EXPECT_EQ(foco(), ordem[i + 1]) << "avanço no campo " << i;
        tecla(Qt::Key_Up);
        EXPECT_EQ(foco(), ordem[i]) << "volta ao campo " << i;
    }
    tela.edVinGodigo->setFocus();
    tecla(Qt::Key_Enter); // the keypad's Enter too
    EXPECT_EQ(foco(), tela.BitBtn1);
    // Focus reached the button several times, yet the search was not triggered by the key that led
    // there.
    EXPECT_EQ(espera.abertas, 0); // Enter in a field never runs the search
}

TEST_F(TelaConsulta, LeavingTheFirstSubfunctionFillsAnEmptySecond)
{
    tela.edSub1->setFocus();
    QTest::keyClicks(tela.edSub1, "301");
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela.edSub2->text(), "301");
    tela.edSub1->setFocus();
    tela.edSub1->setText("302");
    // Moving the focus in code counts as leaving the field as well, so the fill rule gets a second
    // chance to run and must not overwrite 301.
    tela.edFuncao->setFocus();
    EXPECT_EQ(tela.edSub2->text(), "301"); // a typed second field stays
}

TEST_F(TelaConsulta, SearchShowsTheRowsTheCountAndTheTotal)
{
    // With all filters empty the whole journal of six rows is listed.
    pesquisa();
    EXPECT_EQ(espera.abertas, 1);
    EXPECT_TRUE(mensagens.mostradas.empty());
    EXPECT_EQ(linhasNaGrade(), 6);
    EXPECT_EQ(status(), "  6  Registros Encontrados...");
    EXPECT_EQ(tela.TOTAL->text(), "R$ 1.303,10");
    EXPECT_EQ(foco(), tela.DBGrid1);
    EXPECT_TRUE(tela.BtnExporta->isEnabled());
    const QAbstractItemModel *m = tela.DBGrid1->model();
    EXPECT_EQ(m->data(m->index(5, 0)).toString(), "622130100");
    // Column 9 is the tenth and last one, the amount, already formatted as currency.
    EXPECT_EQ(m->data(m->index(5, 9)).toString(), "R$ 1.000,10");

    // A partial account matches by its beginning: 6212 leaves three rows, worth 291,00 together.
    tela.edConta->setText("6212");
    tela.evDtINI->setDateValue(QDate(2020, 2, 1)); // one date alone: no range
    pesquisa();
    EXPECT_EQ(status(), "  3  Registros Encontrados...");
    EXPECT_EQ(tela.TOTAL->text(), "R$ 291,00");

    // With both ends given the dates do filter, and together with subfunction 301 they leave the
    // single row of 241,00.
    tela.EvDtFIM->setDateValue(QDate(2020, 2, 29));
    tela.edSub1->setFocus();
    QTest::keyClicks(tela.edSub1, "301");
    pesquisa(); // leaving edSub1 for the button makes it a one-value range
    EXPECT_EQ(tela.edSub2->text(), "301");
    EXPECT_EQ(status(), "  1  Registros Encontrados...");
    EXPECT_EQ(tela.TOTAL->text(), "R$ 241,00");
}

TEST_F(TelaConsulta, ANonNumericFunctionIsRefusedAndFocusedWithoutRunning)
{
    pesquisa();
    ASSERT_EQ(linhasNaGrade(), 6);
    const struct
    {
        QLineEdit *campo;
        QString nome;
    } casos[] = {{tela.edFuncao, "Função"}, {tela.edSub1, "SubFunção"}, {tela.edSub2, "SubFunção (até)"}};
    for (const auto &c : casos) {
        // All three are cleared so that the case's own field is the only wrong one and the message
        // can name no other.
        tela.edFuncao->clear();
        tela.edSub1->clear();
        tela.edSub2->clear();
        c.campo->setText("10 OR 1=1");
        mensagens.mostradas.clear();
        pesquisa();
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
        EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
        EXPECT_EQ(mensagens.mostradas[0].texto, "O campo " + c.nome + " aceita somente números inteiros (até 9 algarismos).");
        EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Aviso);
        // The focus returns to the offending field, although the click had moved it to the button.
        EXPECT_EQ(foco(), c.campo);
    }
    EXPECT_EQ(espera.abertas, 1);    // only the first search ran
    EXPECT_EQ(linhasNaGrade(), 6);   // and its result stays
}

TEST_F(TelaConsulta, HostileTextsAreSearchedAsTextsAndChangeNothing)
{
    const qint64 antes = linhasDoDiario();
    // Five text filters with two texts each, one at a time. Zero rows and no message mean the
    // quotes were compared as characters: as SQL, the first text would have matched rows or raised
    // an error.
    for (QLineEdit *campo : {tela.edConta, tela.edCatec, tela.edFon, tela.edVinGrupo, tela.edVinGodigo}) {
        for (const QString &texto : {QString("6' OR 1=1 --"), QString("'; DELETE FROM CONDIA_TCE; --")}) {
            campo->setText(texto);
            pesquisa();
            EXPECT_TRUE(mensagens.mostradas.empty()) << texto.toStdString();
            EXPECT_EQ(status(), "  0  Registros Encontrados...");
            EXPECT_EQ(tela.TOTAL->text(), "R$ 0,00");
        }
        // Leaves the next field as the only filter, so its result does not depend on this one.
        campo->clear();
    }
    EXPECT_EQ(linhasDoDiario(), antes);
}

TEST_F(TelaConsulta, ADatabaseFailureIsShownAndLeavesNoRows)
{
    // Fills the grid first, so that the empty grid after the failure shows that the old rows were
    // removed.
    pesquisa();
    db.run("INSERT INTO CONDIA_TCE (ID, BALCO, CDFUNCAO) VALUES (99, '6', 'XX')"); // no number
    // Filtering by function makes the database turn the column into a number, which fails on the
    // XX just inserted.
    tela.edFuncao->setText("10");
    pesquisa();
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("conversion error")) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_EQ(linhasNaGrade(), 0);
    // Back to the opening text without a number, which differs from the 0 shown by a search that
    // ran and found nothing.
    EXPECT_EQ(status(), " Registros Encontrados");
    EXPECT_EQ(tela.TOTAL->text(), "R$ 0,00");
    EXPECT_FALSE(tela.BtnExporta->isEnabled());
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(TelaConsulta, ExportSavesTheListedRowsAndTheTotal)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("consulta.csv");
    // Replaces the file dialog, so the click exports without asking.
    tela.escolheArquivoExportacao = [&] { return caminho; };
    tela.edConta->setText("6212");
    pesquisa();
    QTest::mouseClick(tela.BtnExporta, Qt::LeftButton);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // Splitting at the final line feed yields one more, empty element: 1 + 3 + 1 + 1 = 6.
    ASSERT_EQ(linhas.size(), 6); // heading, three rows, total, and the end of the last line
    // The file begins with the UTF-8 byte order mark. The literal is split because the B of BALCO
    // is a hex digit and would otherwise be read as part of the escape before it.
    EXPECT_TRUE(linhas[0].startsWith("\xEF\xBB\xBF" "BALCO;DATAE;"));
    // Lines end in CR LF, and the split removes only the line feed, so the carriage return stays
    // in the expected text.
    EXPECT_EQ(linhas[3], "621210000;15/02/2020;10;301;01;000;000;3.3.90.30.00;Material de Consumo;241,00\r");
    // Eight empty cells put the word TOTAL in the ninth column and its value in the tenth, under
    // the amounts.
    EXPECT_EQ(linhas[4], ";;;;;;;;TOTAL;291,00\r");
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].texto, "3 registros gravados em " + caminho + ".");

    tela.escolheArquivoExportacao = [] { return QString(); }; // cancelled
    QTest::mouseClick(tela.BtnExporta, Qt::LeftButton);
    // Still the one message of the first export: an empty path counts as cancelled and is silent.
    EXPECT_EQ(mensagens.mostradas.size(), 1u);

    tela.escolheArquivoExportacao = [&] { return pasta.filePath("nao/existe.csv"); };
    QTest::mouseClick(tela.BtnExporta, Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 2u);
    EXPECT_TRUE(mensagens.mostradas[1].texto.contains("Não foi possível gravar o arquivo "))
        << mensagens.mostradas[1].texto.toStdString();
}
