#include "Arredonda.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace {

struct Caso
{
    double valor;
    double esperado;
};

class ArredondaCasos : public ::testing::TestWithParam<Caso>
{
};

TEST_P(ArredondaCasos, RoundsExactBinaryValueHalfAwayFromZero)
{
    EXPECT_EQ(Arredonda(GetParam().valor, 2), GetParam().esperado) << GetParam().valor;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ArredondaCasos,
    ::testing::Values(Caso{0.125, 0.13},        // exactly half: away from zero
                      Caso{-0.125, -0.13},      //
                      Caso{1.235, 1.24},        // the double lies just above the half
                      Caso{1234.56 / 1000, 1.23}, //
                      Caso{1235.0 / 1000, 1.24},  //
                      Caso{2.675, 2.67},        // the double lies just below the half
                      Caso{1.005, 1.0},         //
                      Caso{-0.005, -0.01},      // just above half in magnitude
                      Caso{0.0, 0.0},           //
                      Caso{1234567.89 / 1000, 1234.57}, //
                      Caso{999999999999.99, 999999999999.99}, //
                      Caso{150000.0015, 150000.0}, //
                      Caso{0.004999, 0.0},      //
                      Caso{12.0, 12.0},         //
                      Caso{123456789012345.67, 123456789012345.67})); // 17 digits: beyond 2^53 cents

// -0.0 equals 0.0, so the sign is checked on its own: the command would print "-0".
TEST(Arredonda, ZeroResultsCarryNoSign)
{
    for (const double valor : {-0.004, -0.0049999, -0.0, -1e-300, -0.00001})
        EXPECT_FALSE(std::signbit(Arredonda(valor, 2))) << valor;
    EXPECT_FALSE(std::signbit(Arredonda(-0.4, 0)));
    EXPECT_TRUE(std::signbit(Arredonda(-0.005, 2)));
}

// A value that is a decimal of `casas` places comes back as that decimal read as a double, for
// integers of every size up to 2^40 and either sign.
TEST(Arredonda, DecimalsComeBackAsTheirOwnDouble)
{
    std::mt19937_64 sorteio(20201231);
    for (int casas = 0; casas <= 4; ++casas)
        for (int i = 0; i < 20000; ++i) {
            const int bits = 1 + int(sorteio() % 40);
            const long long inteiro = (long long)(sorteio() >> (64 - bits)) * (i % 2 ? -1 : 1);
            std::string texto = std::to_string(std::llabs(inteiro));
            if (casas > 0) {
                if (texto.size() <= std::size_t(casas))
                    texto.insert(0, std::size_t(casas) + 1 - texto.size(), '0');
                texto.insert(texto.size() - std::size_t(casas), 1, '.');
            }
            const double lido = (inteiro < 0 ? -1 : 1) * std::strtod(texto.c_str(), nullptr);
            const double valor = double(inteiro) / std::pow(10.0, casas);
            ASSERT_EQ(Arredonda(valor, casas), lido) << texto << " casas " << casas;
        }
}

TEST(Arredonda, OtherDecimalCounts)
{
    EXPECT_EQ(Arredonda(2.5, 0), 3.0);
    EXPECT_EQ(Arredonda(-2.5, 0), -3.0);
    EXPECT_EQ(Arredonda(0.0625, 3), 0.063);
}

} // namespace
