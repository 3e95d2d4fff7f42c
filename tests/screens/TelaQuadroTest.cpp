/*
 * Drives the Quadro window with real clicks and key presses over a small 2020 database, then
 * checks the dates, messages, focus and documents that come out. The fixture owns the services
 * each window is built on: the wait screen, the message recorder and the document sink. A typical
 * test opens a window, picks a reference period, presses the print button and reads the two
 * recorders. Those lists grow through a whole test, so a later count includes what earlier steps
 * added unless the test clears them first.
 */
#include "BaseQuadros.h"
#include "LeituraDocumento.h"
#include "MensagensAnotadas.h"
#include "ParametroQuadro2.h"
#include "IniFile.h"
#include "TEvDateEdit.h"
#include "TFrmQuadro.h"
#include "TfrmAppException.h"
#include "Tdm.h"
#include "TdmRelatorioQuadro.h"
#include "VersaoPrograma.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// A Quadro screen shown over a fiscal year of 2020 whose journal reaches March.
class TelaQuadro : public BaseQuadros
{
protected:
    TelaQuadro()
    {
        // One credit of 1234.50 on 10 March feeds the figures expected below: divided by 1000 it
        // prints as 1,23, and with another 7.00 it becomes 1.241,50.
        insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 10), 1, "0.00", "1234.50"}});
        frmAppException = &excecoes;
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while excecoes still exists.
    ~TelaQuadro() override { frmAppException = nullptr; }

    // The caller owns the window. Held as a local of the test body, it is destroyed before the
    // fixture members it was built on.
    std::unique_ptr<TFrmQuadro> abre(int quadro)
    {
        // The result of DiferencasDaTela is dereferenced without a check, so quadro has to be a
        // number it knows; the tests here use 1, 2, 3 and 5.
        auto tela = std::make_unique<TFrmQuadro>(*DiferencasDaTela(quadro), principal,
                                                 ServicosTela{espera, mensagens, saida});
        tela->show();
        return tela;
    }

    template<typename T>
    static T *filho(QWidget &tela, const char *nome)
    {
        // findChild matches the type as well as the object name, so a widget of another class
        // under the same name counts as missing too.
        T *w = tela.findChild<T *>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // Picks the reference period as a user does: the kind by a click, the item with the keyboard.
    static void escolhe(TFrmQuadro &tela, bool trimestre, int item)
    {
        // The buttons are found by their visible text, so a changed caption breaks this lookup.
        QRadioButton *tipo = nullptr;
        for (QRadioButton *r : tela.findChildren<QRadioButton *>())
            if (r->text() == (trimestre ? "Trimestre" : "Quadrimestre"))
                tipo = r;
        // The click lands 8 pixels from the left edge at half height, on the round indicator,
        // because the centre of a wide radio button can lie outside the area that reacts.
        if (!tipo->isChecked())
            QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(8, tipo->height() / 2));
        auto *combo = filho<QComboBox>(tela, "cbMesRef");
        combo->setFocus();
        // With nothing selected the combo stands at -1, so item + 1 presses of Down reach the
        // item: one press for 0, four for 3, none for -1. A second call for the same kind would
        // count from the item already chosen; changing the kind resets the combo to -1.
        for (int i = 0; i < item + 1; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    static QDate data(TFrmQuadro &tela, const char *nome) { return filho<TEvDateEdit>(tela, nome)->DateValue(); }

    Tdm principal;
    SemTelaEspera espera;
    MensagensAnotadas mensagens;
    // Must stay declared after mensagens, because members are initialized in declaration order and
    // this one is constructed from it.
    TfrmAppException excecoes{mensagens};
    DocumentosRecebidos saida;
};

TEST_F(TelaQuadro, ReferencePeriodFillsBothDatesOfTheFiscalYear)
{
    struct Caso
    {
        bool trimestre;
        int item;
        QDate inicio;
        QDate fim;
    };
    // The same item means different dates for each kind: item 1 is April to June as a quarter and
    // May to August as a four-month period. Both kinds together cover the year's boundaries,
    // including the 30-day and 31-day month ends.
    const Caso casos[] = {
        {true, 0, {2020, 1, 1}, {2020, 3, 31}},  {true, 1, {2020, 4, 1}, {2020, 6, 30}},
        {true, 2, {2020, 7, 1}, {2020, 9, 30}},  {true, 3, {2020, 10, 1}, {2020, 12, 31}},
        {false, 0, {2020, 1, 1}, {2020, 4, 30}}, {false, 1, {2020, 5, 1}, {2020, 8, 31}},
        {false, 2, {2020, 9, 1}, {2020, 12, 31}},
    };
    for (const Caso &c : casos) {
        // A new window for each case starts with no item selected, which the key count in escolhe
        // relies on.
        auto tela = abre(1);
        // The first quarter and the first four-month period both start on 1 January, so the trace
        // gives the same text for these two cases.
        SCOPED_TRACE(c.inicio.toString().toStdString());
        escolhe(*tela, c.trimestre, c.item);
        EXPECT_EQ(data(*tela, "evDataIni"), c.inicio);
        EXPECT_EQ(data(*tela, "evDataFim"), c.fim);
    }
    // The recorder is shared by the seven windows, so one check after the loop covers them
    // together.
    EXPECT_TRUE(mensagens.mostradas.empty());
}

TEST_F(TelaQuadro, ChangingTheKindRefillsTheItemsAndKeepsTheDates)
{
    auto tela = abre(2);
    auto *combo = filho<QComboBox>(*tela, "cbMesRef");
    auto *painel = filho<QLabel>(*tela, "PanelPeriodo");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(painel->text(), "Trimestre de Referência");
    // The items are read from the widget itself, so the comparison covers what the user sees and
    // not just the static list.
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    EXPECT_EQ(itens, TFrmQuadro::itensTrimestre());
    // The double space before "Agosto" is part of the expected caption.
    EXPECT_EQ(itens[2], "3 - Julho -  Agosto - Setembro");

    escolhe(*tela, true, 1);
    escolhe(*tela, false, -1); // the kind only
    EXPECT_EQ(painel->text(), "Quadrimestre de Referência");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), "2 - Maio - Junho - Julho -  Agosto");
    // Refilling the combo drops its selection, and that must not count as a new choice: 1 April to
    // 30 June, set by the second quarter, are still there.
    EXPECT_EQ(data(*tela, "evDataIni"), QDate(2020, 4, 1));
    EXPECT_EQ(data(*tela, "evDataFim"), QDate(2020, 6, 30));
}

TEST_F(TelaQuadro, LastDayOfMonthRollsDecemberIntoTheNextYear)
{
    // 2024 is a leap year and 2023 is not, so the same month must give 29 and then 28.
    EXPECT_EQ(TFrmQuadro::UltimoDiaMes(2024, 2), QDate(2024, 2, 29));
    EXPECT_EQ(TFrmQuadro::UltimoDiaMes(2023, 2), QDate(2023, 2, 28));
    // The month after December belongs to 2021, yet the answer has to remain in 2020.
    EXPECT_EQ(TFrmQuadro::UltimoDiaMes(2020, 12), QDate(2020, 12, 31));
}

TEST_F(TelaQuadro, FiscalYearThatIsNotFourDigitsIsReportedAndNoDateChanges)
{
    // principal was constructed before this update and the window still gets "20", so the year has
    // to be read when the window is created or shown, not kept from the start of the test.
    db.run("UPDATE CADCLI SET MEXER = '20'");
    auto tela = abre(1);
    EXPECT_EQ(tela->AnoExercicio, "20");
    escolhe(*tela, true, 0);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    // The rejected text is the first day of the quarter joined to the year as stored, "01/01/"
    // plus "20". The carriage return after the first sentence is part of the message.
    EXPECT_EQ(mensagens.mostradas[0].texto,
              "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
              "O seguinte Erro Ocorreu:'01/01/20' não é uma data válida");
    // The conversion fails before either field is written, so no half-filled period remains.
    EXPECT_TRUE(filho<TEvDateEdit>(*tela, "evDataIni")->DateEmpty());
    EXPECT_TRUE(filho<TEvDateEdit>(*tela, "evDataFim")->DateEmpty());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(TelaQuadro, EmptyDateIsRefusedWithTheFocusOnTheStartDate)
{
    auto tela = abre(1);
    auto *fim = filho<TEvDateEdit>(*tela, "evDataFim");
    fim->setDateValue(QDate(2020, 3, 31));
    // The focus is put on the end date first, so finding it on the start date afterwards shows
    // that the refusal moved it.
    fim->setFocus();
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].texto, "É Necessário Informar um intervalo Válido!");
    EXPECT_EQ(tela->focusWidget(), filho<TEvDateEdit>(*tela, "evDataIni"));
    EXPECT_TRUE(saida.recebidos.empty());
}

TEST_F(TelaQuadro, PeriodTheJournalDoesNotReachIsRefusedWithTheFocusOnTheEndDate)
{
    auto tela = abre(2);
    escolhe(*tela, true, 1); // April to June; the journal stops in March
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    // Only the opening words are compared; the rest of the message is not checked here.
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("A data final informada para calculo do relatório"));
    EXPECT_EQ(tela->focusWidget(), filho<TEvDateEdit>(*tela, "evDataFim"));
    EXPECT_TRUE(saida.recebidos.empty());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(TelaQuadro, EnterPrintsAtTheChosenScaleAndEscapeCloses)
{
    // This global outlives the window, so it is emptied again at the end of the test. While it is
    // set, the document is expected to carry the line ending in "Versão 2020".
    VersaoPlanilha = kVersaoPlanilha;
    auto tela = abre(1);
    escolhe(*tela, true, 0);
    QRadioButton *milhar = nullptr;
    for (QRadioButton *r : tela->findChildren<QRadioButton *>())
        if (r->text() == "R$1000")
            milhar = r;
    QTest::mouseClick(milhar, Qt::LeftButton, {}, QPoint(8, milhar->height() / 2));
    auto *fim = filho<TEvDateEdit>(*tela, "evDataFim");
    fim->setFocus();
    // Return is pressed inside a date field, not on the print button, so it is the window's own
    // handling of the key that starts the run.
    QTest::keyClick(fim, Qt::Key_Return);
    ASSERT_EQ(saida.recebidos.size(), 1u) << (mensagens.mostradas.empty() ? "" : mensagens.mostradas[0].texto.toStdString());
    // The scale shows in two places: the "R$ 1000" label and the amount, where 1234.50 / 1000 =
    // 1.2345 is printed as 1,23.
    const QStringList t = textos(saida.recebidos[0]);
    EXPECT_TRUE(t.contains("R$ 1000"));
    EXPECT_TRUE(t.contains("1,23"));
    EXPECT_TRUE(t.contains("Período: 01/01/2020  até  31/03/2020"));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString &s) { return s.endsWith(" - Zidirivu Dozuz Versão 2020"); }));
    EXPECT_EQ(tela->modulo()->grUnidIndex, 1);

    QTest::keyClick(fim, Qt::Key_Escape);
    // Escape only hides the window here. The object is still alive through tela, which is why
    // modulo() can be asked afterwards.
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tela->modulo(), nullptr); // the result went with the screen
    VersaoPlanilha.clear();
}

TEST_F(TelaQuadro, DatabaseFaultDuringTheRunIsShownAndTheScreenStaysUsable)
{
    // The table is dropped before the window opens, and opening it, picking a period and printing
    // must still add up to a single message.
    db.run("DROP TABLE RECTAB");
    auto tela = abre(1);
    escolhe(*tela, true, 0);
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("RECTAB")) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(saida.recebidos.empty());

    // The screen answers as before.
    escolhe(*tela, false, 2);
    // The dates follow the new choice, so the period controls kept working after the failure.
    EXPECT_EQ(data(*tela, "evDataIni"), QDate(2020, 9, 1));
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    // The fault is still there and the list was not cleared, so a second message proves that the
    // button ran the report again.
    EXPECT_EQ(mensagens.mostradas.size(), 2u);
}

TEST_F(TelaQuadro, LinesTimedAfterMidnightOnTheEndDateAreToldOnceAndTheRunGoesOn)
{
    Lancamento tarde{"621200000", "11130311", QDate(2020, 3, 31), 1, "0.00", "1000.00"};
    tarde.hora = QTime(9, 15);
    // The copy keeps the 09:15 time, so it is late as well. Its amount is a debit and its credit
    // is blank, which makes the two totals in the notice differ: 2,50 and 1.000,00.
    Lancamento tarde2 = tarde;
    tarde2.debit = "2.50";
    tarde2.credi = "";
    // No time is given, so this line stands at midnight and belongs in the report.
    Lancamento meiaNoite{"621200000", "11130311", QDate(2020, 3, 31), 1, "0.00", "7.00"};
    insereLancamentos(db, {tarde, tarde2, meiaNoite});
    auto tela = abre(1);
    escolhe(*tela, true, 0);
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].texto,
              "Há 2 lançamentos de 31/03/2020 com horário após 00:00:00, que este quadro deixa de fora: "
              "débitos de R$ 2,50 e créditos de R$ 1.000,00.");
    EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Aviso);
    // The notice does not stop the run. The expected 1.241,50 is the fixture's 1.234,50 plus 7,00;
    // the late credit would have made it 2.241,50.
    ASSERT_EQ(saida.recebidos.size(), 1u);
    // The midnight line counts; the late ones do not.
    EXPECT_TRUE(textos(saida.recebidos[0]).contains("1.241,50")) << textos(saida.recebidos[0]).join('|').toStdString();

    // An end date without such lines runs without a word.
    mensagens.mostradas.clear();
    auto *fim = filho<TEvDateEdit>(*tela, "evDataFim");
    // No line is dated 30 March, so there is nothing to tell, and the second document joins the
    // first in the list.
    fim->setDateValue(QDate(2020, 3, 30));
    QTest::mouseClick(filho<QPushButton>(*tela, "BtnImprimir"), Qt::LeftButton);
    EXPECT_TRUE(mensagens.mostradas.empty()) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_EQ(saida.recebidos.size(), 2u);
}

TEST_F(TelaQuadro, ShowingReadsTheQuadro2SettingAndTheScreensDifferences)
{
    // Written before any window opens, because showing the window is what loads the value into
    // ParametroQuadro2.
    IniFile(pasta(), "TELV.INI").writeString("MERIVON", "QUADRO2", "o");
    struct Caso
    {
        int quadro;
        QString legenda;
        QString titulo;
        bool fixa;
    };
    const Caso casos[] = {
        {1, "QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação em Saúde", true},
        {2, "QUADRO 2", "Relatório das Receitas Vinculadas da Saúde", true},
        {3, "QUADRO 3", "Despesas Orçamentárias com Recursos Próprios e Vinculados\ndo Exercício e de Exercícios Anteriores", true},
        {5, "QUADRO 5", "Aplicação dos Recursos Próprios em Saúde", false},
    };
    for (const Caso &c : casos) {
        // Emptied in each round, so finding "o" afterwards proves that this window read the
        // setting and not an earlier one.
        ParametroQuadro2.clear();
        auto tela = abre(c.quadro);
        EXPECT_EQ(tela->objectName(), QString("FrmQuadro%1").arg(c.quadro));
        EXPECT_EQ(tela->windowTitle(), c.legenda);
        EXPECT_EQ(filho<QLabel>(*tela, "PnTitulo")->text(), c.titulo);
        // Equal minimum and maximum sizes mean that the user cannot resize the window; of the four
        // listed, only Quadro 5 can be resized.
        EXPECT_EQ(tela->minimumSize() == tela->maximumSize(), c.fixa) << c.quadro;
        EXPECT_EQ(tela->AnoExercicio, "2020");
        EXPECT_EQ(ParametroQuadro2, "o");
        EXPECT_FALSE(filho<QToolButton>(*tela, "spHelp")->isVisible());
    }
}

TEST_F(TelaQuadro, HelpWithoutTheHelpFileWarnsAndDoesNothingElse)
{
    auto tela = abre(2);
    // The button is not visible, so a simulated mouse click would not suit it; click() triggers
    // the action directly.
    filho<QToolButton>(*tela, "spHelp")->click();
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].titulo, "Arquivo de Ajuda");
    EXPECT_TRUE(saida.recebidos.empty());
}

} // namespace

namespace {

// The checked button of each radio group stands in its group's place in the Tab order, whichever
// button it is: "Quadrimestre" before the reference period, "R$1000" before "&Imprimir".
TEST_F(TelaQuadro, TabReachesTheCheckedButtonOfEachGroupInItsPlace)
{
    auto tela = abre(5);
    QRadioButton *quadrimestre = nullptr;
    QRadioButton *milhar = nullptr;
    for (QRadioButton *r : tela->findChildren<QRadioButton *>()) {
        if (r->text() == "Quadrimestre")
            quadrimestre = r;
        if (r->text() == "R$1000")
            milhar = r;
    }
    // Stops here if a caption was not found, since both pointers are dereferenced from the next
    // line on.
    ASSERT_TRUE(quadrimestre && milhar);
    QTest::mouseClick(quadrimestre, Qt::LeftButton, {}, QPoint(8, quadrimestre->height() / 2));
    QTest::mouseClick(milhar, Qt::LeftButton, {}, QPoint(8, milhar->height() / 2));
    ASSERT_TRUE(quadrimestre->isChecked() && milhar->isChecked());

    // Puts the focus on one widget, sends the key to whichever widget then holds it, and returns
    // the one that has the focus afterwards.
    const auto tecla = [&](QWidget *de, Qt::Key k) {
        de->setFocus();
        QTest::keyClick(tela->focusWidget(), k);
        return tela->focusWidget();
    };
    auto *combo = filho<QComboBox>(*tela, "cbMesRef");
    auto *imprimir = filho<QPushButton>(*tela, "BtnImprimir");
    EXPECT_EQ(tecla(quadrimestre, Qt::Key_Tab), combo);
    // Going backwards must land on the checked button itself, not on the first button of its
    // group.
    EXPECT_EQ(tecla(combo, Qt::Key_Backtab), quadrimestre);
    EXPECT_EQ(tecla(milhar, Qt::Key_Tab), imprimir);
    EXPECT_EQ(tecla(imprimir, Qt::Key_Backtab), milhar);
}

} // namespace
