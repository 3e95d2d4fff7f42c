/*
 * Checks the date helpers of a calendar field with tables of inputs and expected results,
 * attaching the input to the failure messages. Text goes through two stages: raw typing is
 * normalized to dd/mm/yyyy, and that form is then either read as a date or completed from today.
 * The remaining tests cover day serials, Portuguese names, the month grid, stepping, the
 * calendar's position and the button picture. Today is passed in as a fixed date, so results don't
 * depend on the clock.
 */
#include "DataSerial.h"
#include "GlyphCalendario.h"
#include "MesCalendario.h"
#include "NomesData.h"
#include "TextoData.h"

#include <gtest/gtest.h>

namespace {

const QDate kHoje(2026, 2, 10);

TEST(TextoData, NormalizeDateTextKeepsDigitsAndSeparatorsAndPadsTheYear)
{
    struct Caso
    {
        const char *texto;
        int overCentury;
        const char *esperado;
    };
    // Day and month keep their last two digits, so 123/456 gives 23/56, and a short year is filled
    // from the left with today's: 197 becomes 2197. With overCentury 0 the year 97 becomes 2097;
    // with 30 it falls back to 1997, while 27 and 30 stay in the 2000s.
    const Caso casos[] = {
        {"5/3", 0, "05/03/0000"},
        {"5/3/7", 0, "05/03/2027"},
        {"5/3/97", 0, "05/03/2097"},
        {"5/3/97", 30, "05/03/1997"},
        {"5/3/27", 30, "05/03/2027"},
        {"5/3/30", 30, "05/03/2030"},
        {"5/3/197", 30, "05/03/2197"},
        {"15/06/2024", 0, "15/06/2024"},
        {"1_/0_/____", 0, "01/00/0000"},
        {"ab12x/ 7/2025", 0, "12/07/2025"},
        {"123/456/2025", 0, "23/56/2025"},
        {"", 0, "00/00/0000"},
        {"//", 0, "00/00/0000"},
        {"0", 0, "00/00/0000"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NormalizeDateText(QString::fromUtf8(c.texto), c.overCentury, kHoje), c.esperado) << c.texto;
}

TEST(TextoData, ReadingANormalizedText)
{
    struct Caso
    {
        const char *texto;
        bool branco;
        QDate valor;
    };
    // Blank means all three parts are zero: 00/00/2026 is not blank, yet holds no date. Empty
    // braces make a null QDate, which equals any other null one.
    const Caso casos[] = {
        {"00/00/0000", true, {}},
        {"00/00/2026", false, {}},
        {"31/04/2025", false, {}},
        {"29/02/2023", false, {}},
        {"29/02/2024", false, QDate(2024, 2, 29)},
        {"29/02/1900", false, {}},
        {"29/02/2000", false, QDate(2000, 2, 29)},
        {"15/13/2024", false, {}},
        {"01/01/0001", false, QDate(1, 1, 1)},
        {"05/03/27", false, QDate(2027, 3, 5)},
        {"31/12/9999", false, QDate(9999, 12, 31)},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(DataEmBranco(c.texto), c.branco) << c.texto;
        EXPECT_EQ(ValorDataNormalizada(c.texto, kHoje), c.valor) << c.texto;
    }
}

TEST(TextoData, CompleteDateTextFillsFromTodayAndClampsToTheMonth)
{
    struct Caso
    {
        const char *normalizado;
        bool century;
        const char *esperado;
    };
    // Zero parts are taken from today before the day is cut to the month: 31/02/0000 gets 2026 and
    // stops at 28, while 31/02/2024 stops at 29. A month above 12 becomes 12.
    const Caso casos[] = {
        {"31/02/0000", true, "28/02/2026"},
        {"31/02/2024", true, "29/02/2024"},
        {"31/00/0000", true, "28/02/2026"},
        {"00/00/2025", true, "10/02/2025"},
        {"00/05/0000", true, "10/05/2026"},
        {"15/13/2025", true, "15/12/2025"},
        {"31/04/2025", true, "30/04/2025"},
        {"05/03/2027", true, "05/03/2027"},
        {"05/03/2027", false, "05/03/27"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CompleteDateText(c.normalizado, c.century, kHoje), c.esperado) << c.normalizado;
}

TEST(TextoData, MonthLengths)
{
    const int dias2025[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(DiasNoMes(mes, 2025), dias2025[mes - 1]) << mes;
    for (const auto &[ano, fevereiro] : {std::pair{2024, 29}, {1900, 28}, {2000, 29}, {2100, 28}})
        EXPECT_EQ(DiasNoMes(2, ano), fevereiro) << ano;
}

TEST(DataSerial, ConvertsBothWaysAndKeepsTheEmptyDate)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is 2. Whole numbers of this size are exact in a
    // double, which allows plain equality.
    const std::pair<QDate, double> casos[] = {
        {QDate(1899, 12, 30), 0.0}, {QDate(1900, 1, 1), 2.0},   {QDate(2000, 1, 1), 36526.0},
        {QDate(1899, 12, 29), -1.0}, {QDate(1, 1, 1), -693593.0}, {QDate(), DataSerialVazia},
    };
    for (const auto &[data, serial] : casos) {
        EXPECT_EQ(DataParaSerial(data), serial) << data.toString().toStdString();
        EXPECT_EQ(SerialParaData(serial), data) << serial;
    }
    // The fraction is cut toward zero: -1.25 gives day -1, where rounding down would give -2.
    // -700000 lies before year 1, which starts at -693593.
    EXPECT_EQ(SerialParaData(36526.75), QDate(2000, 1, 1));
    EXPECT_EQ(SerialParaData(-1.25), QDate(1899, 12, 29));
    EXPECT_FALSE(SerialParaData(-700000.0).isValid());
}

TEST(NomesData, PortugueseWhateverTheLocale)
{
    // The default locale belongs to the whole process, so it is put back at the end. EXPECT
    // doesn't leave the test, hence a wrong name still reaches the restore.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LegendaMes(QDate(2000, 1, 15)), "Janeiro/2000");
    EXPECT_EQ(LegendaMes(QDate(2024, 3, 1)), "Março/2024");
    EXPECT_EQ(LegendaMes(QDate(1999, 12, 31)), "Dezembro/1999");
    QStringList dias;
    // Days count from Sunday as 1, unlike QDate::dayOfWeek, where Monday is 1.
    for (int dia = 1; dia <= 7; ++dia)
        dias << NomeCurtoDiaSemana(dia);
    EXPECT_EQ(dias.join(' '), "dom seg ter qua qui sex sáb");
    QLocale::setDefault(antes);
}

TEST(MesCalendario, GridStartsOnTheSundayOnOrBeforeTheFirst)
{
    const std::pair<QDate, QDate> casos[] = {
        {QDate(2023, 10, 17), QDate(2023, 10, 1)}, // the first is a Sunday: first cell of row 1
        {QDate(2000, 1, 15), QDate(1999, 12, 26)}, // the first is a Saturday
        {QDate(2026, 2, 28), QDate(2026, 2, 1)},
        {QDate(2024, 9, 30), QDate(2024, 9, 1)},
        {QDate(2025, 4, 2), QDate(2025, 3, 30)},
    };
    for (const auto &[ativa, inicio] : casos) {
        EXPECT_EQ(InicioGrade(ativa), inicio) << ativa.toString().toStdString();
        EXPECT_EQ(InicioGrade(ativa).dayOfWeek(), Qt::Sunday);
    }
}

TEST(MesCalendario, UpDownStepsMonthsYearsAndDecades)
{
    struct Caso
    {
        QDate ativa;
        int sentido;
        bool ano;
        bool decada;
        QDate esperada;
    };
    // The decade flag wins when both are set; with neither, the step is one month. A day the
    // target month lacks is cut to its last, so 31 January 2024 goes to 29 February.
    const Caso casos[] = {
        {QDate(2024, 2, 29), 1, false, true, QDate(2034, 2, 28)},
        {QDate(2024, 2, 29), -1, false, true, QDate(2014, 2, 28)},
        {QDate(2024, 2, 29), 1, true, false, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 1, true, true, QDate(2034, 2, 28)},
        {QDate(2024, 1, 31), 1, false, false, QDate(2024, 2, 29)},
        {QDate(2024, 12, 15), 1, false, false, QDate(2025, 1, 15)},
        {QDate(2024, 1, 15), -1, false, false, QDate(2023, 12, 15)},
        {QDate(2024, 3, 31), -1, false, false, QDate(2024, 2, 29)},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AvancaMes(c.ativa, c.sentido, c.ano, c.decada), c.esperada)
            << c.ativa.toString().toStdString() << " " << c.sentido << c.ano << c.decada;
}

TEST(MesCalendario, PositionBelowTheFieldUnlessItWouldLeaveTheDesktop)
{
    const QRect desktop(0, 0, 1280, 800);
    const QSize campo(100, 21);
    const QSize calendario(179, 131);
    struct Caso
    {
        QPoint origem;
        QPoint esperado;
    };
    // The normal place is 2 pixels left of the field and 3 above its lower edge: 100 + 21 - 3 =
    // 118. The width check starts from the field's own x, so 1101 + 179 = 1280 still fits, and
    // 1102 moves the calendar to x 1021.
    const Caso casos[] = {
        {{100, 100}, {98, 118}},
        {{1102, 100}, {1102 + 100 - 179 - 2, 118}}, // 1102 + 179 passes 1280
        {{1101, 100}, {1099, 118}},                 // exactly at the edge: still fits
        {{100, 670}, {98, 670 - 131 - 2}},          // 670 + 131 passes 800
        {{100, 669}, {98, 669 + 21 - 3}},
        {{1200, 700}, {1200 + 100 - 179 - 2, 700 - 131 - 2}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PosicaoCalendario(c.origem, campo, calendario, desktop), c.esperado)
            << c.origem.x() << "," << c.origem.y();
}

TEST(GlyphCalendario, ImageCountAndTheBuiltInPicture)
{
    // A strip holds several images only if its width is an exact multiple of its height, up to 4:
    // 65 / 13 = 5 and the uneven 27 both count as 1. The empty pixmap has height 0, so it can't be
    // divided.
    const std::pair<QSize, int> casos[] = {
        {{26, 13}, 2}, {{13, 13}, 1}, {{52, 13}, 4}, {{65, 13}, 1}, {{27, 13}, 1}, {{0, 0}, 1},
    };
    for (const auto &[tamanho, imagens] : casos) {
        QPixmap glyph(tamanho);
        EXPECT_EQ(NumeroImagensGlyph(glyph), imagens) << tamanho.width() << "x" << tamanho.height();
    }
    const QPixmap padrao = GlyphCalendarioPadrao();
    EXPECT_EQ(padrao.size(), QSize(26, 13));
    const QImage normal = ImagemGlyph(padrao, 0).toImage();
    const QImage desabilitada = ImagemGlyph(padrao, 1).toImage();
    EXPECT_EQ(normal.size(), QSize(13, 13));
    EXPECT_NE(normal, desabilitada);
    // The disabled image has no colour of its own.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const QColor cor = desabilitada.pixelColor(x, y);
            EXPECT_TRUE(cor.alpha() == 0 || (cor.red() == cor.green() && cor.green() == cor.blue())) << x << "," << y;
        }
}

} // namespace
