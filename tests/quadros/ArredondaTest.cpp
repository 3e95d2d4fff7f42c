/*
 * Checks that exact sums, products and quotients of amounts are rounded to cents only once, at the
 * end, and that a result too large for an amount raises an error.
 */
#include "Arredonda.h"

#include <gtest/gtest.h>

namespace {

// The text must be a valid amount with a decimal point, because the parse result is dereferenced
// without a check.
Dinheiro d(const char *texto)
{
    return *Dinheiro::deTexto(QString::fromLatin1(texto));
}

// The exact value decides: a half goes away from zero, anything else to the nearer cent.
TEST(Arredonda, ExactValuesOfTheQuadros)
{
    struct Caso
    {
        ValorExato valor;
        const char *esperado;
    };
    // 2675.00 / 1000 is exactly 2.675 and gives 2.68; a binary double holds slightly less and
    // would give 2.67. The last case needs the third kept exact until it is multiplied back.
    for (const Caso &c : {Caso{ValorExato(d("1234.56")).divididoPor(1000), "1.23"},
                          Caso{ValorExato(d("1235.00")).divididoPor(1000), "1.24"},
                          Caso{ValorExato(d("12345.00")).divididoPor(1000), "12.35"},
                          Caso{ValorExato(d("-12345.00")).divididoPor(1000), "-12.35"},
                          Caso{ValorExato(d("2675.00")).divididoPor(1000), "2.68"},
                          Caso{ValorExato(d("-4.99")).divididoPor(1000), "0"},
                          Caso{ValorExato(d("1234.56")) - ValorExato(d("7.89")), "1226.67"},
                          // products and quotients of the values in reais
                          Caso{ValorExato(d("8609545.10")) * ValorExato(d("0.15")), "1291431.77"},
                          Caso{ValorExato(d("10")) / ValorExato(d("3")), "3.33"},
                          Caso{ValorExato(d("-2")) / ValorExato(d("3")), "-0.67"},
                          Caso{ValorExato(d("0.05")) * ValorExato(d("0.5")), "0.03"}, // 0,025
                          Caso{(ValorExato(d("1")) / ValorExato(d("3"))) * ValorExato(d("3")), "1"}})
        EXPECT_EQ(Arredonda(c.valor), d(c.esperado)) << c.esperado;
}

TEST(Arredonda, ZeroHasNoSign)
{
    // Both quotients are -0.004, which rounds to zero and must not print as "-0".
    EXPECT_EQ(Arredonda(ValorExato(d("-0.04")).divididoPor(10)).centavos(), 0);
    EXPECT_EQ(Arredonda(ValorExato(d("-4.00")).divididoPor(1000)).texto(), "0");
}

TEST(Arredonda, BeyondTheRangeIsAnError)
{
    const ValorExato grande(Dinheiro::deCentavos(std::numeric_limits<qint64>::max()));
    EXPECT_THROW(Arredonda(grande * grande * grande), ErroDinheiro);
    EXPECT_THROW(Arredonda(grande + grande), ErroDinheiro);
}

} // namespace
