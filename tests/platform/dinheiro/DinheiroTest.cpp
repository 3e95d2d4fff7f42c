/*
 * Checks an amount of money held as a whole number of cents: reading and writing it as text,
 * rounding, percentages, overflow and conversion from database values. Rounding is always to the
 * nearest cent, with a half going away from zero. Chosen cases fix the edges, and random amounts
 * are compared with a separate long division.
 */
#include "Dinheiro.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <random>

namespace {

Dinheiro d(const char *texto)
{
    const auto valor = Dinheiro::deTexto(QString::fromLatin1(texto));
    // A mistyped amount in a test throws, so it can't pass for a real value.
    if (!valor)
        throw std::invalid_argument(texto);
    return *valor;
}

// Exact decimal reference for a quotient: the digits of |n| / den to three decimals by long
// division, then the cent chosen by the third digit and the rest (a half goes away from zero).
qint64 centavosDeReferencia(__int128 n, __int128 den)
{
    // The sign is set aside, so the division and the rounding work on magnitudes and a half moves
    // away from zero on both sides.
    const bool negativo = (n < 0) != (den < 0);
    if (n < 0)
        n = -n;
    if (den < 0)
        den = -den;
    const __int128 inteiro = n / den;
    __int128 resto = n % den;
    int digitos[3];
    // For 1235 / 1000 the whole part is 1 and the digits are 2, 3 and 5. That makes 123 cents, and
    // the third digit lifts it to 124.
    for (int &digito : digitos) {
        resto *= 10;
        digito = int(resto / den);
        resto %= den;
    }
    __int128 centavos = inteiro * 100 + digitos[0] * 10 + digitos[1];
    // A third digit of 5 or more already means at least half a cent, so what is left in resto
    // can't change the choice.
    if (digitos[2] >= 5)
        ++centavos;
    return qint64(negativo ? -centavos : centavos);
}

TEST(Dinheiro, TextsReadAndWrittenExactly)
{
    struct Caso
    {
        const char *lido;
        qint64 centavos;
        const char *escrito;
    };
    // Extra decimals are accepted when they are zeros, as in "+3.000", and zeros at the end are
    // not written back. The last case is the largest qint64 taken as cents.
    for (const Caso &c : {Caso{"1226.67", 122667, "1226.67"}, Caso{"12.5", 1250, "12.5"}, Caso{"-0.05", -5, "-0.05"},
                          Caso{" 850 ", 85000, "850"}, Caso{"0.10", 10, "0.1"}, Caso{"+3.000", 300, "3"},
                          Caso{"-0", 0, "0"}, Caso{"92233720368547758.07", 9223372036854775807LL, "92233720368547758.07"}}) {
        const auto valor = Dinheiro::deTexto(QString::fromLatin1(c.lido));
        ASSERT_TRUE(valor) << c.lido;
        EXPECT_EQ(valor->centavos(), c.centavos) << c.lido;
        EXPECT_EQ(valor->texto(), QString::fromLatin1(c.escrito)) << c.lido;
    }
    // "1.234" would lose a digit and the last text is one cent above the limit; both are refused,
    // not rounded or clipped.
    for (const char *recusado : {"", "-", "1.234", "1,5", "abc", "1e3", "12.3.4", "92233720368547758.08"})
        EXPECT_FALSE(Dinheiro::deTexto(QString::fromLatin1(recusado))) << recusado;
}

TEST(Dinheiro, DoublesTakenAsTheDecimalTheyWereWrittenAs)
{
    // 1226.67 has no exact binary form, yet it is accepted as the two-decimal number it was
    // written as.
    EXPECT_EQ(Dinheiro::deDouble(1226.67)->centavos(), 122667);
    EXPECT_EQ(Dinheiro::deDouble(-0.125 * 2)->centavos(), -25);
    EXPECT_FALSE(Dinheiro::deDouble(0.1 + 0.2)); // 0.30000000000000004: a binary residue
    // Three decimals are refused here, not rounded to the cent.
    EXPECT_FALSE(Dinheiro::deDouble(1.005));
}

// 15% of bases whose exact share ends in half a cent: the cent above, never the binary value's.
TEST(Dinheiro, HalfCentCasesRoundAwayFromZero)
{
    // The first argument of razao is in cents and the result is an amount: 12345.00 / 1000 is
    // 12.345, which becomes 12.35. -5.00 gives exactly half a cent and goes to -0.01, while -4.99
    // falls short of it and gives zero.
    struct Caso
    {
        const char *valor;
        qint64 divisor;
        const char *esperado;
    };
    // An amount divided by the scale.
    for (const Caso &c : {Caso{"12345.00", 1000, "12.35"}, Caso{"-12345.00", 1000, "-12.35"},
                          Caso{"1234.56", 1000, "1.23"}, Caso{"1235.00", 1000, "1.24"}, Caso{"2675.00", 1000, "2.68"},
                          Caso{"1005.00", 1000, "1.01"}, Caso{"-5.00", 1000, "-0.01"}, Caso{"-4.99", 1000, "0"},
                          Caso{"1226.67", 1, "1226.67"}})
        EXPECT_EQ(Dinheiro::razao(d(c.valor).centavos(), c.divisor), d(c.esperado)) << c.valor;

    EXPECT_EQ(d("8609545.10").vezesPercentual(d("15")), d("1291431.77")); // 1.291.431,765
    EXPECT_EQ(d("-8609545.10").vezesPercentual(d("15")), d("-1291431.77"));
    EXPECT_EQ(d("0.10").vezesPercentual(d("15")), d("0.02")); // 0,015
    EXPECT_EQ(d("1234.56") - d("7.89"), d("1226.67"));
    // The percentage is itself held with two decimals, so one third is 33.33.
    EXPECT_EQ(*d("1").percentualDe(d("3")), d("33.33"));
    EXPECT_EQ(*d("2").percentualDe(d("3")), d("66.67"));
    EXPECT_EQ(*d("1").percentualDe(d("8")), d("12.5")); // 12,5% exactly
    EXPECT_EQ(*d("0.01").percentualDe(d("-80")), d("-0.01")); // -0,0125%
    // A zero base has no percentage: the result is empty and nothing is thrown.
    EXPECT_FALSE(d("5").percentualDe(Dinheiro()));
}

// Random amounts of cents against the exact decimal reference: the share of a base, the quotient
// by the scale and the percentage.
TEST(Dinheiro, RandomAmountsMatchTheExactReference)
{
    // The fixed seed repeats the same amounts on each run, so a failure can be reproduced.
    std::mt19937_64 sorteio(33);
    std::uniform_int_distribution<qint64> centavos(-2'000'000'000'00LL, 2'000'000'000'00LL);
    // Percentages in hundredths, from 15.00 to 100.00.
    std::uniform_int_distribution<qint64> percentual(1500, 10000);
    for (int i = 0; i < 200000; ++i) {
        const Dinheiro a = Dinheiro::deCentavos(centavos(sorteio));
        const Dinheiro b = Dinheiro::deCentavos(centavos(sorteio));
        const Dinheiro p = Dinheiro::deCentavos(percentual(sorteio));
        // Cents times hundredths of a percent must be divided by 10000 to give cents. The
        // reference multiplies its quotient by 100, hence 1000000. For 0.10 at 15% that is 15000 /
        // 1000000 = 0.015, or 2 cents.
        ASSERT_EQ(a.vezesPercentual(p).centavos(), centavosDeReferencia(__int128(a.centavos()) * p.centavos(), 1000000))
            << a.texto().toStdString() << " x " << p.texto().toStdString();
        ASSERT_EQ(Dinheiro::razao(a.centavos(), 1000).centavos(), centavosDeReferencia(a.centavos(), 100000)) << a.texto().toStdString();
        // percentualDe gives no value for a zero base, and the reference would divide by zero.
        if (!b.isZero())
            ASSERT_EQ(a.percentualDe(b)->centavos(), centavosDeReferencia(__int128(a.centavos()) * 100, b.centavos()))
                << a.texto().toStdString() << " / " << b.texto().toStdString();
        ASSERT_EQ(Dinheiro::deTexto(a.texto()), a);
    }
}

TEST(Dinheiro, FixedDecimalsRoundTheExactValue)
{
    // Asking for fewer decimals rounds the amount, and asking for more pads it with zeros.
    EXPECT_EQ(d("1234.5").emCasas(2), "1234.50");
    EXPECT_EQ(d("1234.5").emCasas(0), "1235");
    EXPECT_EQ(d("-1234.5").emCasas(0), "-1235");
    EXPECT_EQ(d("1.45").emCasas(0), "1"); // rounded once, not 1.45 -> 1.5 -> 2
    EXPECT_EQ(d("-0.05").emCasas(1), "-0.1");
    EXPECT_EQ(d("0.04").emCasas(1), "0.0");
    EXPECT_EQ(d("7").emCasas(4), "7.0000");
}

TEST(Dinheiro, OverflowIsAnErrorForTheUser)
{
    const Dinheiro maximo = Dinheiro::deCentavos(std::numeric_limits<qint64>::max());
    EXPECT_THROW(maximo + Dinheiro::deCentavos(1), ErroDinheiro);
    // qint64 reaches one further below zero than above, so it takes two cents to pass the limit
    // from -maximo.
    EXPECT_THROW(-maximo - Dinheiro::deCentavos(2), ErroDinheiro);
    // Scale 0 means whole units, and turning them into cents multiplies by 100, which no longer
    // fits.
    EXPECT_THROW(Dinheiro::deEscalado(std::numeric_limits<qint64>::max(), 0), ErroDinheiro);
    try {
        (void)(maximo + maximo);
    } catch (const ErroDinheiro &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Um valor ultrapassa o limite")));
    }
}

TEST(Dinheiro, EngineScaledIntegersAndVariants)
{
    // The second argument is a power of ten: 122667 with -2 is 1226.67, and 12 with 2 is 1200.
    EXPECT_EQ(Dinheiro::deEscalado(122667, -2), d("1226.67"));
    EXPECT_EQ(Dinheiro::deEscalado(12266, -1), d("1226.6"));
    EXPECT_EQ(Dinheiro::deEscalado(1226675, -3), d("1226.68")); // a finer NUMERIC rounds to the cent
    EXPECT_EQ(Dinheiro::deEscalado(-1226675, -3), d("-1226.68"));
    EXPECT_EQ(Dinheiro::deEscalado(12, 2), d("1200"));
    // A null database value counts as zero.
    EXPECT_EQ(Dinheiro::deValor(QVariant()), Dinheiro());
    // A plain integer is taken as whole units, not as cents.
    EXPECT_EQ(Dinheiro::deValor(QVariant(qint64(7))), d("7"));
    EXPECT_EQ(Dinheiro::deValor(QVariant::fromValue(d("1.5"))), d("1.5"));
    // A double in a variant is refused, so a caller that holds one has to convert it through
    // deDouble.
    EXPECT_THROW(Dinheiro::deValor(QVariant(1.5)), std::invalid_argument);
    EXPECT_EQ(QVariant::fromValue(d("1.5")), QVariant::fromValue(d("1.50")));
}

} // namespace
