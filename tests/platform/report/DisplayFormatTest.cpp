/*
 * Checks the text rpt::formatValue makes from a value and a format picture. Most checks are rows
 * of value, picture and expected text fed to one parameterised test, grouped by kind of picture; a
 * last test changes the default locale. Pictures use a comma for grouping and a point for
 * decimals, while the expected text has them the Brazilian way round.
 */
#include "DisplayFormat.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace
{

struct FormatCase {
    QVariant value;
    QString format;
    QString expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.value.toString().toStdString() << " with \"" << c.format.toStdString() << '"';
}

class DisplayFormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DisplayFormatTest, PrintsBrazilianText)
{
    EXPECT_EQ(rpt::formatValue(GetParam().value, GetParam().format), GetParam().expected);
}

// The part after the semicolon is for negative values and carries its own minus sign.
const QString amount = QStringLiteral("#,0.00;-#,0.00");
const QString percent = QStringLiteral("0.00 %");

// -0.004 rounds to zero and must lose its minus sign. 999999999.995 carries into a new digit
// group. An invalid QVariant and a null of type double both give empty text.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DisplayFormatTest,
    testing::Values(FormatCase{1234.5, amount, QStringLiteral("1.234,50")},
                    FormatCase{-150.0, amount, QStringLiteral("-150,00")},
                    FormatCase{0.0, amount, QStringLiteral("0,00")},
                    FormatCase{0.005, amount, QStringLiteral("0,01")},
                    FormatCase{1.005, amount, QStringLiteral("1,00")}, // binary 1.00499...
                    FormatCase{-0.004, amount, QStringLiteral("0,00")},
                    FormatCase{-1234567.891, amount, QStringLiteral("-1.234.567,89")},
                    FormatCase{999999999.995, amount, QStringLiteral("1.000.000.000,00")},
                    FormatCase{42, amount, QStringLiteral("42,00")},
                    FormatCase{qlonglong(1500000), amount, QStringLiteral("1.500.000,00")},
                    FormatCase{QVariant(), amount, QString()},
                    FormatCase{QVariant(QMetaType(QMetaType::Double)), amount, QString()}));

INSTANTIATE_TEST_SUITE_P(Percentages, DisplayFormatTest,
                         testing::Values(FormatCase{16.0, percent, QStringLiteral("16,00 %")},
                                         FormatCase{15.456, percent, QStringLiteral("15,46 %")},
                                         FormatCase{-3.2, percent, QStringLiteral("-3,20 %")},
                                         FormatCase{1234.5, percent, QStringLiteral("1234,50 %")},
                                         FormatCase{QVariant(), percent, QString()}));

// # leaves out a leading zero, a third section serves zero, and text ignores the picture.
INSTANTIATE_TEST_SUITE_P(
    OtherPictures, DisplayFormatTest,
    testing::Values(FormatCase{0.5, QStringLiteral("#.00"), QStringLiteral(",50")},
                    FormatCase{1234.4, QStringLiteral("#,0"), QStringLiteral("1.234")},
                    FormatCase{-7.0, QStringLiteral("0.0;(0.0)"), QStringLiteral("(7,0)")},
                    FormatCase{0.0, QStringLiteral("#,0.00;-#,0.00;Zero"), QStringLiteral("Zero")},
                    FormatCase{QStringLiteral("TEXTO"), amount, QStringLiteral("TEXTO")}));

INSTANTIATE_TEST_SUITE_P(
    WithoutFormat, DisplayFormatTest,
    testing::Values(FormatCase{1234.5, {}, QStringLiteral("1234,5")},
                    FormatCase{7, {}, QStringLiteral("7")},
                    FormatCase{QDate(2024, 3, 31), {}, QStringLiteral("31/03/2024")},
                    FormatCase{QStringLiteral("  recuo"), {}, QStringLiteral("  recuo")}));

TEST(DisplayFormat, IgnoresTheMachineLocale)
{
    // A default-constructed QLocale is the current default, kept so it can be restored before the
    // comparison.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = rpt::formatValue(1234.5, amount);
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("1.234,50"));
}

} // namespace
