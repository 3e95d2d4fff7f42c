/*
 * Drives the date field with real key and mouse events and checks what it shows, what date it
 * holds and where the focus goes. Typed digits pass through a mask while the field has the focus;
 * leaving it completes or refuses the date, and without the focus the field paints the date
 * itself. Results for incomplete dates depend on the pinned today, 10/02/2026, which the fixture
 * sets before a test begins. The fixture also leaves the focus on dataIni, so tests that need
 * another starting point move it first.
 */
#include "JanelaDatas.h"
#include "TEvBtnDateEdit.h"
#include "TFrmDateEdCal.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

namespace {

using DateEdit = JanelaDatas;

TEST_F(DateEdit, StartsEmpty)
{
    TEvDateEdit novo;
    EXPECT_TRUE(novo.DateEmpty());
    EXPECT_FALSE(novo.DateValue().isValid());
    EXPECT_EQ(novo.DateText(), "00/00/0000");
    // The zero text follows the century setting at once, even with no date held.
    novo.setCentury(false);
    EXPECT_EQ(novo.DateText(), "00/00/00");
    EXPECT_TRUE(novo.AssumeDefault());
    EXPECT_TRUE(novo.AutoHideCalendar());
    EXPECT_FALSE(novo.ShowButton());
    EXPECT_TRUE(novo.EnabledBtn());
    EXPECT_EQ(novo.BaseChar(), QLatin1Char('_'));
    EXPECT_EQ(novo.OverCentury(), 0);
    EXPECT_EQ(novo.Alignment(), Qt::AlignLeft);
    EXPECT_TRUE(novo.HintBtn().isEmpty());
}

TEST_F(DateEdit, TypingAndLeavingCompletesTheDate)
{
    struct Caso
    {
        const char *digitado;
        const char *texto; // shown after leaving
        QDate valor;
    };
    // Missing parts come from today, 10/02/2026, and parts that are too large are cut to the
    // nearest valid value: "/5" takes day 10 and year 2026, month 13 becomes 12, and "31" alone
    // becomes 31/02 and then 28/02. A single year digit keeps this year's decade, so 7 gives 2027,
    // while 97 gives 2097 because OverCentury is 0. Zeros count as blank and give no date.
    const Caso casos[] = {
        {"3102", "28/02/2026", QDate(2026, 2, 28)},       // 31/02 without a year, 2026 no leap year
        {"31/02", "28/02/2026", QDate(2026, 2, 28)},
        {"15.06.2024", "15/06/2024", QDate(2024, 6, 15)}, // points as separators
        {"5/3/7", "05/03/2027", QDate(2027, 3, 5)},
        {"5.3.97", "05/03/2097", QDate(2097, 3, 5)},
        {"31", "28/02/2026", QDate(2026, 2, 28)},          // only a day, in a short month
        {"/5", "10/05/2026", QDate(2026, 5, 10)},
        {"15132025", "15/12/2025", QDate(2025, 12, 15)},
        {"31042025", "30/04/2025", QDate(2025, 4, 30)},
        {"x1a2", "12/02/2026", QDate(2026, 2, 12)},        // letters are not taken
        {"", "", QDate()},
        {"00000000", "", QDate()},
        {"0/0", "", QDate()},
    };
    for (const Caso &c : casos) {
        // Clearing first keeps the previous case's date from passing for this one's result, above
        // all in the blank cases.
        dataIni.setDateValue(QDate());
        digitaESai(dataIni, QString::fromUtf8(c.digitado));
        // The focus has moved on, so a date that had to be corrected did not hold the user in the
        // field.
        EXPECT_EQ(QApplication::focusWidget(), &dataFim) << c.digitado;
        EXPECT_EQ(dataIni.text(), c.texto) << c.digitado;
        EXPECT_EQ(dataIni.DateValue(), c.valor) << c.digitado;
        EXPECT_EQ(dataIni.DateEmpty(), !c.valor.isValid()) << c.digitado;
        EXPECT_EQ(dataIni.DateText(), c.valor.isValid() ? QString(c.texto) : QString("00/00/0000"));
    }
}

TEST_F(DateEdit, OverCenturyAndShortYears)
{
    // The first number is the OverCentury setting. With 30, year 97 falls back to 1997 while 27
    // stays in 2027; with 0, year 97 stays in the current century and gives 2097.
    const std::tuple<int, const char *, QDate> casos[] = {
        {30, "050397", QDate(1997, 3, 5)},
        {30, "050327", QDate(2027, 3, 5)},
        {0, "050397", QDate(2097, 3, 5)},
    };
    for (const auto &[pivo, digitado, valor] : casos) {
        dataIni.setOverCentury(pivo);
        dataIni.setDateValue(QDate());
        digitaESai(dataIni, digitado);
        EXPECT_EQ(dataIni.DateValue(), valor) << digitado;
    }
    // Values above the range are cut to 99, not refused.
    dataIni.setOverCentury(150);
    EXPECT_EQ(dataIni.OverCentury(), 99);
}

TEST_F(DateEdit, WithoutCenturyTheMaskAndTextHaveTwoYearDigits)
{
    dataIni.setCentury(false);
    digitaESai(dataIni, "050327");
    EXPECT_EQ(dataIni.text(), "05/03/27");
    EXPECT_EQ(dataIni.DateValue(), QDate(2027, 3, 5));
    EXPECT_EQ(dataIni.DateText(), "05/03/27");
    // A value set from outside keeps its century, also through focusing the field.
    dataIni.setDateValue(QDate(1997, 3, 5));
    // Entering puts the two-digit text through the mask. Reading "97" back as typed input would
    // give 2097 here, so the field has to remember the full date until something is typed.
    dataIni.setFocus();
    EXPECT_EQ(dataIni.text(), "05/03/97");
    QTest::keyClick(&dataIni, Qt::Key_Tab);
    EXPECT_EQ(dataIni.DateValue(), QDate(1997, 3, 5)) << "a value not typed again keeps its century";
}

TEST_F(DateEdit, TheValueFollowsTheTextWhileTyping)
{
    QSignalSpy mudancas(&dataIni, &TEvDateEdit::OnChange);
    dataIni.setFocus();
    EXPECT_EQ(mudancas.count(), 0) << "setting the mask on entry is silent";
    EXPECT_EQ(dataIni.displayText(), "__/__/____");
    QTest::keyClicks(&dataIni, "1506202");
    // The year digits are 202 so far; putting the 2 of 2026 in front gives 2202. The fourth digit
    // then makes it a plain 2024.
    EXPECT_EQ(dataIni.DateValue(), QDate(2202, 6, 15)) << "a three-digit year takes this year's first digit";
    QTest::keyClicks(&dataIni, "4");
    EXPECT_EQ(dataIni.DateValue(), QDate(2024, 6, 15));
    // Seven digits and then one more: one signal for each key typed, even while the date is
    // incomplete.
    EXPECT_EQ(mudancas.count(), 8);
}

TEST_F(DateEdit, RefusingAnInvalidDateKeepsTheFocus)
{
    struct Caso
    {
        bool comTratador;
    };
    // Runs once with an error handler and once without, because the refusal must hold the focus in
    // both cases; the handler is just told about it.
    for (const Caso c : {Caso{true}, Caso{false}}) {
        int erros = 0;
        dataIni.OnDateError = c.comTratador ? std::function<void(TEvDateEdit &)>([&](TEvDateEdit &campo) {
            EXPECT_EQ(&campo, &dataIni);
            ++erros;
        })
                                            : nullptr;
        // With AssumeDefault off, 31/04/2025 is refused instead of being corrected to 30/04/2025
        // as in the typing cases above.
        dataIni.setAssumeDefault(false);
        dataIni.setDateValue(QDate());
        digitaESai(dataIni, "31042025");
        EXPECT_EQ(erros, c.comTratador ? 1 : 0);
        EXPECT_EQ(QApplication::focusWidget(), &dataIni);
        // The refused text stays visible and selected, so the digits typed next replace it without
        // any deleting, although the value is already empty.
        EXPECT_EQ(dataIni.selectedText(), "31/04/2025");
        EXPECT_TRUE(dataIni.DateEmpty());
        // Mended, it goes.
        QTest::keyClicks(&dataIni, "30042025");
        QTest::keyClick(&dataIni, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &dataFim);
        EXPECT_EQ(dataIni.DateValue(), QDate(2025, 4, 30));
        EXPECT_EQ(erros, c.comTratador ? 1 : 0);
    }
    // Blank is no error.
    dataIni.setDateValue(QDate());
    digitaESai(dataIni, "0000");
    EXPECT_EQ(QApplication::focusWidget(), &dataFim);
    EXPECT_TRUE(dataIni.DateEmpty());
}

TEST_F(DateEdit, SettingTheValueOrTheText)
{
    QSignalSpy mudancas(&dataFim, &TEvDateEdit::OnChange);
    dataFim.setDateValue(QDate(2024, 3, 31));
    EXPECT_EQ(dataFim.text(), "31/03/2024");
    EXPECT_EQ(dataFim.DateText(), "31/03/2024");
    EXPECT_EQ(mudancas.count(), 1);
    dataFim.setDateValue(QDate());
    EXPECT_EQ(dataFim.text(), "");
    EXPECT_TRUE(dataFim.DateEmpty());
    // A year of five digits does not fit the four-digit text, so the field becomes empty instead
    // of holding a date it cannot show.
    dataFim.setDateValue(QDate(12000, 1, 1));
    EXPECT_TRUE(dataFim.DateEmpty());

    // Text set from code is read more strictly than typed text. Separators and a short year are
    // accepted, so "5/3/7" gives 2027, but an impossible day is not corrected and a missing year
    // is not filled in; both leave the field empty.
    const std::pair<const char *, QDate> textos[] = {
        {"15.06.2024", QDate(2024, 6, 15)},
        {"01/04/2020", QDate(2020, 4, 1)},
        {"5/3/7", QDate(2027, 3, 5)},
        {"31/04/2025", QDate()},
        {"5/3", QDate()},
        {"", QDate()},
    };
    for (const auto &[texto, valor] : textos) {
        // Starting from a valid date shows that refused text clears the value and does not leave
        // the old one standing.
        dataFim.setDateValue(QDate(2000, 1, 1));
        dataFim.setDateText(texto);
        EXPECT_EQ(dataFim.DateValue(), valor) << texto;
    }

    // With the focus: through the mask, selected whole.
    dataFim.setFocus();
    // The field is being edited now, so the new value must replace the text under the mask and
    // stay selected, ready to be typed over.
    dataFim.setDateValue(QDate(2024, 12, 31));
    EXPECT_EQ(dataFim.text(), "31/12/2024");
    EXPECT_EQ(dataFim.selectedText(), "31/12/2024");
    dataFim.setDateValue(QDate());
    EXPECT_EQ(dataFim.displayText(), "__/__/____");
    // A new blank character shows at once in a mask that is already on screen; the separators
    // stay.
    dataFim.setBaseChar(QLatin1Char(' '));
    EXPECT_EQ(dataFim.displayText(), "  /  /    ");
}

TEST_F(DateEdit, EnterAndEscapeReachTheDefaultAndCancelButtons)
{
    QSignalSpy impressoes(&imprimir, &QPushButton::clicked);
    QSignalSpy cancelamentos(&janela, &QDialog::rejected);
    for (TEvDateEdit *campo : {&dataIni, &dataFim}) {
        campo->setFocus();
        // Day and month alone leave the date incomplete, which shows that Enter goes to the
        // default button without completing the text first.
        QTest::keyClicks(campo, "0101");
        QTest::keyClick(campo, Qt::Key_Return);
        QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
    }
    // Two fields with Return and keypad Enter each give four clicks.
    EXPECT_EQ(impressoes.count(), 4);
    EXPECT_EQ(cancelamentos.count(), 0);
    EXPECT_EQ(dataFim.displayText(), "01/01/____") << "the key is not typed";
    QTest::keyClick(&dataFim, Qt::Key_Escape);
    EXPECT_EQ(cancelamentos.count(), 1);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(DateEdit, KeyCOpensTheCalendarWhenTheButtonIsEnabled)
{
    struct Caso
    {
        bool mostraBotao;
        bool habilitado;
        bool comOnBtnClick;
        const char *tecla;
        int calendarios;
        int cliques;
    };
    // Whether the calendar opens depends on EnabledBtn, not on the button being visible. A handler
    // in OnBtnClick takes the place of the calendar, so the last case counts one click and no
    // calendar.
    const Caso casos[] = {
        {true, true, false, "c", 1, 0},
        {false, true, false, "C", 1, 0}, // hidden but enabled
        {true, false, false, "c", 0, 0},
        {true, true, true, "c", 0, 1},
    };
    for (const Caso &c : casos) {
        dataIni.setShowButton(c.mostraBotao);
        dataIni.setEnabledBtn(c.habilitado);
        int cliques = 0;
        dataIni.OnBtnClick = c.comOnBtnClick ? std::function<void()>([&] { ++cliques; }) : nullptr;
        int calendarios = 0;
        // The calendar is modal and blocks inside keyClicks, so the timer must be armed before the
        // key is sent. It then fires in the calendar's own event loop and closes it; otherwise the
        // test would hang.
        QTimer::singleShot(0, [&] {
            if (TFrmDateEdCal *calendario = TFrmDateEdCal::Instancia(); calendario && calendario->isVisible()) {
                ++calendarios;
                EXPECT_EQ(calendario->Dono(), &dataIni);
                calendario->reject();
            }
        });
        dataIni.setFocus();
        QTest::keyClicks(&dataIni, c.tecla);
        // In the cases without a calendar the timer is still waiting. It has to run here, while
        // the local variables it captured by reference still exist.
        QCoreApplication::processEvents();
        EXPECT_EQ(calendarios, c.calendarios) << c.tecla << c.mostraBotao << c.habilitado;
        EXPECT_EQ(cliques, c.cliques);
        EXPECT_EQ(dataIni.displayText(), "__/__/____") << "the letter is never typed";
    }
}

TEST_F(DateEdit, TheButtonSitsSquareAtTheRightEdge)
{
    TEvBtnDateEdit *botao = dataIni.Botao();
    ASSERT_TRUE(botao->isVisible());
    EXPECT_EQ(botao->width(), botao->height());
    EXPECT_GT(botao->height(), dataIni.height() - 8);
    // The gap between the button and the field's right edge may be 0 to 3 pixels, which leaves
    // room for the frame of the style in use.
    EXPECT_GE(dataIni.width() - botao->geometry().right() - 1, 0);
    EXPECT_LE(dataIni.width() - botao->geometry().right() - 1, 3);
    // The text margin keeps typed text from running under the button; it goes back to 0 when the
    // button is hidden.
    EXPECT_EQ(dataIni.textMargins().right(), botao->width() + 2);
    EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus);
    dataIni.setHintBtn("Calendário");
    EXPECT_EQ(botao->toolTip(), "Calendário");
    dataIni.setEnabledBtn(false);
    EXPECT_FALSE(botao->isEnabled());
    dataIni.setShowButton(false);
    EXPECT_FALSE(botao->isVisible());
    EXPECT_EQ(dataIni.textMargins().right(), 0);

    int cliques = 0;
    dataFim.OnBtnClick = [&] { ++cliques; };
    QTest::mouseClick(dataFim.Botao(), Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
}

TEST_F(DateEdit, AMouseClickThatGivesTheFocusSelectsTheWholeText)
{
    dataFim.setDateValue(QDate(2024, 6, 15));
    // The focus is on dataIni at this point, so this click both enters dataFim and lands on its
    // text. The selection must survive the click's own placing of the caret.
    QTest::mouseClick(&dataFim, Qt::LeftButton, {}, QPoint(20, dataFim.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &dataFim);
    EXPECT_EQ(dataFim.selectedText(), "15/06/2024");
    // A second click inside places the caret as usual.
    QTest::mouseClick(&dataFim, Qt::LeftButton, {}, QPoint(20, dataFim.height() / 2));
    EXPECT_TRUE(dataFim.selectedText().isEmpty());
}

// The columns of the field's picture that hold text (not the background), left of the button.
std::pair<int, int> colunasComTexto(const QImage &imagem, int ateX, QColor *corTexto)
{
    // The background is sampled at the middle of row 3, above the text. The scan below stays clear
    // of the borders so that the frame is not taken for text.
    const QColor fundo = imagem.pixelColor(imagem.width() / 2, 3);
    int primeira = -1, ultima = -1;
    int escuridao = 256;
    for (int x = 3; x < ateX; ++x)
        for (int y = 4; y < imagem.height() - 4; ++y) {
            const QColor cor = imagem.pixelColor(x, y);
            if (cor == fundo)
                continue;
            if (primeira < 0)
                primeira = x;
            ultima = x;
            // Smoothed glyph edges mix with the background, so the darkest pixel found is the
            // closest to the real text colour. This relies on dark text on a lighter background.
            if (cor.value() < escuridao) {
                escuridao = cor.value();
                *corTexto = cor;
            }
        }
    // Both are -1 when nothing was drawn, and then *corTexto is left as the caller passed it.
    return {primeira, ultima};
}

TEST_F(DateEdit, WithoutTheFocusItPaintsTheDateItself)
{
    // While dataIni has the focus it shows the mask and the caret; its own painting is seen once
    // the focus is elsewhere.
    outro.setFocus();
    struct Caso
    {
        QDate valor;
        Qt::Alignment alinhamento;
        bool habilitado;
    };
    const Caso casos[] = {
        {QDate(2024, 6, 15), Qt::AlignLeft, true},
        {QDate(2024, 6, 15), Qt::AlignRight, true},
        {QDate(2024, 6, 15), Qt::AlignHCenter, true},
        {QDate(2024, 6, 15), Qt::AlignLeft, false},
        {QDate(), Qt::AlignLeft, true},
    };
    // Stopping 2 pixels before the button keeps its picture out of the search for text.
    const int ateX = dataIni.Botao()->x() - 2;
    for (const Caso &c : casos) {
        dataIni.setDateValue(c.valor);
        dataIni.setAlignment(c.alinhamento);
        dataIni.setEnabled(c.habilitado);
        QColor corTexto;
        const auto [primeira, ultima] = colunasComTexto(dataIni.grab().toImage(), ateX, &corTexto);
        // The mask's blanks and separators must not be painted for an empty date, so no column may
        // differ from the background.
        if (!c.valor.isValid()) {
            EXPECT_EQ(primeira, -1) << "nothing for an empty date";
            continue;
        }
        ASSERT_GE(primeira, 0);
        const int largura = ultima - primeira;
        if (c.alinhamento == Qt::AlignLeft)
            EXPECT_LT(primeira, 8);
        if (c.alinhamento == Qt::AlignRight)
            EXPECT_GT(ultima, ateX - 8);
        // The middle of the drawn text is compared with the middle of the free area left of the
        // button, not of the whole field; 4 pixels allow for uneven glyph widths.
        if (c.alinhamento == Qt::AlignHCenter)
            EXPECT_LE(std::abs((primeira + ultima) / 2 - ateX / 2), 4) << largura;
        // The text colour must come from the palette group that matches the state, so a disabled
        // field looks disabled although it draws its own text.
        const QColor esperado = dataIni.palette().color(c.habilitado ? QPalette::Active : QPalette::Disabled,
                                                        QPalette::Text);
        EXPECT_EQ(corTexto.rgb(), esperado.rgb()) << c.habilitado;
    }
}

} // namespace
