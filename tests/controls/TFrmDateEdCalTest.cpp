/*
 * Opens the calendar from a date field, works on it with mouse and keys, and checks which date
 * comes back. Since the calendar is modal, each test hands its steps to comCalendario, which runs
 * them from a timer inside the calendar's event loop and makes sure it closes. A chosen day
 * reaches the field on Enter or a double-click; moving around in the calendar alone changes just
 * its own active date. One calendar window serves both fields, so Dono tells which field it is
 * working for.
 */
#include "GradeCalendario.h"
#include "JanelaDatas.h"
#include "SetasMes.h"
#include "TFrmDateEdCal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

// Opens the calendar of a field, runs `acao` on it while it is up (modal) and returns when it
// has closed; the calendar is closed at the end if `acao` left it open.
class Calendario : public JanelaDatas
{
protected:
    void comCalendario(TEvDateEdit &campo, const std::function<void(TFrmDateEdCal &)> &acao)
    {
        bool rodou = false;
        // The timer must be armed before ShowCalendar, which does not return until the calendar
        // closes. By capturing references it can use the local variables, which stay alive during
        // that call.
        QTimer::singleShot(0, [&] {
            TFrmDateEdCal *calendario = TFrmDateEdCal::Instancia();
            // A failed assertion leaves the lambda, not the test; rodou then stays false and the
            // check after ShowCalendar reports it as well.
            ASSERT_TRUE(calendario && calendario->isVisible());
            rodou = true;
            acao(*calendario);
            if (calendario->isVisible())
                calendario->reject();
        });
        campo.ShowCalendar();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        EXPECT_TRUE(rodou);
        // Closing hides the shared window without destroying it, so Instancia can still be used
        // here.
        EXPECT_FALSE(TFrmDateEdCal::Instancia()->isVisible());
    }

    // Columns run from 0 for Sunday to 6 for Saturday. Row 0 holds the weekday names, so days
    // start at row 1.
    static QPoint centro(TFrmDateEdCal &calendario, int coluna, int linha)
    {
        return calendario.Grade()->retanguloCelula(coluna, linha).center();
    }
};

TEST_F(Calendario, ShowsTheMonthOfTheFieldOrOfToday)
{
    dataIni.setDateValue(QDate(2000, 1, 15));
    comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
        EXPECT_EQ(calendario.size(), QSize(179, 131));
        EXPECT_EQ(calendario.Dono(), &dataIni);
        EXPECT_EQ(calendario.Legenda(), "Janeiro/2000");
        GradeCalendario &grade = *calendario.Grade();
        QStringList semana;
        for (int coluna = 0; coluna < 7; ++coluna)
            semana << grade.textoCelula(coluna, 0);
        EXPECT_EQ(semana.join(' '), "dom seg ter qua qui sex sáb");
        // With 01/01/2000 in the last column of the first week, that week starts on 26/12/1999.
        // The last cell lies 35 days after the 1st, which is 05/02/2000.
        EXPECT_EQ(grade.textoCelula(0, 1), "26");
        EXPECT_EQ(grade.textoCelula(6, 1), "1"); // 01/01/2000 was a Saturday
        EXPECT_EQ(grade.textoCelula(6, 6), "5");
        EXPECT_EQ(grade.ativa(), QDate(2000, 1, 15));
        EXPECT_EQ(grade.retanguloCelula(0, 0).size(), QSize(25, 15));
        EXPECT_EQ(calendario.Setas()->size(), QSize(30, 13));
        EXPECT_EQ(calendario.Cabecalho().height(), 16);
        EXPECT_TRUE(calendario.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(calendario.windowFlags() & Qt::WindowStaysOnTopHint);
    });
    // Kept to compare addresses, since the second field must get the same window with a new owner.
    const TFrmDateEdCal *primeiro = TFrmDateEdCal::Instancia();
    comCalendario(dataFim, [&](TFrmDateEdCal &calendario) {
        EXPECT_EQ(&calendario, primeiro) << "one window for all fields";
        EXPECT_EQ(calendario.Dono(), &dataFim);
        EXPECT_EQ(calendario.Ativa(), QDate(2026, 2, 10)) << "an empty field opens on today";
        EXPECT_EQ(calendario.Legenda(), "Fevereiro/2026");
        EXPECT_EQ(calendario.Grade()->textoCelula(0, 1), "1"); // 01/02/2026 is a Sunday
    });
}

TEST_F(Calendario, StandsBelowTheField)
{
    comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
        const QPoint campo = dataIni.mapToGlobal(QPoint(0, 0));
        // Compared in screen coordinates, because the calendar is a window of its own; 2 pixels
        // allow for the field's frame.
        EXPECT_LE(std::abs(calendario.x() - campo.x()), 2);
        EXPECT_LE(std::abs(calendario.y() - (campo.y() + dataIni.height())), 2);
    });
}

TEST_F(Calendario, ChoosingADayGivesItToTheField)
{
    struct Caso
    {
        const char *acao;
        std::function<void(TFrmDateEdCal &, const QPoint &)> faz;
        QDate esperada;
    };
    // A click alone only marks the 12th, so Esc and the close button leave the 15th in the field.
    // The arrows go from 15 to 22 and then to 21. The page keys go from June to August 2024, back
    // to August and July 2023, and then two years on to July 2025.
    const Caso casos[] = {
        {"double-click", [](TFrmDateEdCal &c, const QPoint &p) { QTest::mouseDClick(c.Grade(), Qt::LeftButton, {}, p); },
         QDate(2024, 6, 12)},
        {"click and Enter",
         [](TFrmDateEdCal &c, const QPoint &p) {
             QTest::mouseClick(c.Grade(), Qt::LeftButton, {}, p);
             QTest::keyClick(c.Grade(), Qt::Key_Return);
         },
         QDate(2024, 6, 12)},
        {"click and Esc",
         [](TFrmDateEdCal &c, const QPoint &p) {
             QTest::mouseClick(c.Grade(), Qt::LeftButton, {}, p);
             QTest::keyClick(c.Grade(), Qt::Key_Escape);
         },
         QDate(2024, 6, 15)},
        {"click and close button",
         [](TFrmDateEdCal &c, const QPoint &p) {
             QTest::mouseClick(c.Grade(), Qt::LeftButton, {}, p);
             QTest::mouseClick(c.BotaoFechar(), Qt::LeftButton);
         },
         QDate(2024, 6, 15)},
        {"arrows and Enter",
         [](TFrmDateEdCal &c, const QPoint &) {
             QTest::keyClick(c.Grade(), Qt::Key_Down);
             QTest::keyClick(c.Grade(), Qt::Key_Left);
             QTest::keyClick(c.Grade(), Qt::Key_Enter, Qt::KeypadModifier);
         },
         QDate(2024, 6, 21)},
        {"page keys: months, with Ctrl years",
         [](TFrmDateEdCal &c, const QPoint &) {
             QTest::keyClick(c.Grade(), Qt::Key_PageDown);
             QTest::keyClick(c.Grade(), Qt::Key_PageDown);
             EXPECT_EQ(c.Legenda(), "Agosto/2024");
             QTest::keyClick(c.Grade(), Qt::Key_PageUp, Qt::ControlModifier);
             QTest::keyClick(c.Grade(), Qt::Key_PageUp);
             EXPECT_EQ(c.Legenda(), "Julho/2023");
             QTest::keyClick(c.Grade(), Qt::Key_PageDown, Qt::ControlModifier);
             QTest::keyClick(c.Grade(), Qt::Key_PageDown, Qt::ControlModifier);
             QTest::keyClick(c.Grade(), Qt::Key_Return);
         },
         QDate(2025, 7, 15)},
    };
    for (const Caso &c : casos) {
        dataIni.setDateValue(QDate(2024, 6, 15));
        // Taking the focus away first shows that the calendar gives it to the field it was opened
        // for, even when nothing was chosen.
        outro.setFocus();
        comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
            // June 2024 starts on a Saturday: the 12th is in column 3 of row 3.
            EXPECT_EQ(calendario.Grade()->textoCelula(3, 3), "12");
            c.faz(calendario, centro(calendario, 3, 3));
        });
        EXPECT_EQ(dataIni.DateValue(), c.esperada) << c.acao;
        EXPECT_EQ(QApplication::focusWidget(), &dataIni) << c.acao;
        // A newly chosen date is left selected so that it can be typed over. After a cancel the
        // selection is not checked.
        if (c.esperada != QDate(2024, 6, 15)) {
            EXPECT_EQ(dataIni.selectedText(), dataIni.text()) << c.acao;
        }
    }
}

TEST_F(Calendario, AClickOnADayOfAnotherMonthRefillsTheGrid)
{
    dataIni.setDateValue(QDate(2000, 1, 15));
    comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
        // The first cell of January 2000 shows 26/12/1999, a day of the month before.
        QTest::mouseClick(calendario.Grade(), Qt::LeftButton, {}, centro(calendario, 0, 1));
        EXPECT_EQ(calendario.Ativa(), QDate(1999, 12, 26));
        EXPECT_EQ(calendario.Legenda(), "Dezembro/1999");
        // December 1999 starts on a Wednesday, so the refilled grid begins on Sunday, 28/11/1999.
        EXPECT_EQ(calendario.Grade()->textoCelula(0, 1), "28");
        // The weekday row chooses nothing.
        QTest::mouseClick(calendario.Grade(), Qt::LeftButton, {}, centro(calendario, 2, 0));
        EXPECT_EQ(calendario.Ativa(), QDate(1999, 12, 26));
    });
    // The calendar was closed without a choice, so the move to December does not reach the field.
    EXPECT_EQ(dataIni.DateValue(), QDate(2000, 1, 15));
}

TEST_F(Calendario, TheUpDownStepsMonthsYearsAndDecades)
{
    struct Caso
    {
        bool direita;
        Qt::KeyboardModifiers modificadores;
        QDate esperada;
        const char *legenda;
    };
    // Without a key an arrow moves one month, with Shift one year and with Ctrl ten years. From
    // 29/02/2024 a step into a year without a leap day lands on the 28th, as in 2025, 2034 and
    // 2014, while January and March keep the 29th.
    const Caso casos[] = {
        {true, Qt::ControlModifier, QDate(2034, 2, 28), "Fevereiro/2034"},
        {true, Qt::ShiftModifier, QDate(2025, 2, 28), "Fevereiro/2025"},
        {true, Qt::NoModifier, QDate(2024, 3, 29), "Março/2024"},
        {false, Qt::NoModifier, QDate(2024, 1, 29), "Janeiro/2024"},
        {false, Qt::ControlModifier, QDate(2014, 2, 28), "Fevereiro/2014"},
    };
    for (const Caso &c : casos) {
        dataIni.setDateValue(QDate(2024, 2, 29));
        comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
            SetasMes *setas = calendario.Setas();
            // The arrows are 30 pixels wide and side by side, so x 22 hits the right one and x 7
            // the left one.
            QTest::mouseClick(setas, Qt::LeftButton, c.modificadores, QPoint(c.direita ? 22 : 7, 6));
            EXPECT_EQ(calendario.Ativa(), c.esperada);
            EXPECT_EQ(calendario.Legenda(), c.legenda);
            QTest::keyClick(calendario.Grade(), Qt::Key_Return);
        });
        EXPECT_EQ(dataIni.DateValue(), c.esperada);
    }
}

TEST_F(Calendario, DraggingTheHeaderOrTheGridMovesIt)
{
    for (bool peloCabecalho : {true, false}) {
        comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
            const QPoint antes = calendario.pos();
            QWidget *alvo = peloCabecalho ? static_cast<QWidget *>(&calendario) : calendario.Grade();
            // The header is 16 pixels high, so y 8 is inside it. In the grid the drag starts on a
            // day cell, which must move the window just as well.
            const QPoint inicio = peloCabecalho ? QPoint(20, 8) : centro(calendario, 2, 2);
            QTest::mousePress(alvo, Qt::LeftButton, {}, inicio);
            // The event is built by hand so that it carries the left button as held down and the
            // matching screen position, which tell a drag from a plain mouse move.
            QMouseEvent movimento(QEvent::MouseMove, inicio + QPoint(30, 12), alvo->mapToGlobal(inicio + QPoint(30, 12)),
                                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(alvo, &movimento);
            QTest::mouseRelease(alvo, Qt::LeftButton, {}, inicio + QPoint(30, 12));
            // The window follows the mouse by exactly the distance dragged, without jumping to put
            // its corner under the pointer.
            EXPECT_EQ(calendario.pos(), antes + QPoint(30, 12)) << peloCabecalho;
        });
    }
}

TEST_F(Calendario, ClosesWhenItLosesTheActivationUnlessTold)
{
    for (bool autoHide : {true, false}) {
        // The setting belongs to the field, and the shared calendar has to follow the field that
        // opened it.
        dataIni.setAutoHideCalendar(autoHide);
        comCalendario(dataIni, [&](TFrmDateEdCal &calendario) {
            // The calendar can lose the activation only after it has it, so the test waits for
            // that first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&calendario));
            // This pixel near the corner shows the active colour; a calendar that stays open after
            // losing the activation must repaint it in the inactive one.
            EXPECT_EQ(calendario.grab().toImage().pixelColor(1, 1), QColor(43, 68, 83));
            // Another window of the program takes the activation.
            QWidget outraJanela(&calendario, Qt::Tool);
            // As a child of the modal calendar this window is not blocked by it, so it can really
            // take the activation.
            outraJanela.show();
            outraJanela.activateWindow();
            // The change of activation is handled in the event loop, and so is the closing that
            // may follow from it.
            QTest::qWait(50);
            EXPECT_EQ(calendario.isVisible(), !autoHide) << autoHide;
            if (!autoHide) {
                EXPECT_EQ(calendario.grab().toImage().pixelColor(1, 1), QColor(191, 205, 219));
            }
        });
    }
}

} // namespace
