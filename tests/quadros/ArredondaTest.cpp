#include "Arredonda.h"

#include <cmath>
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
                      Caso{12.0, 12.0}));

// -0.0 equals 0.0, so the sign is checked on its own: the command would print "-0".
TEST(Arredonda, ZeroResultsCarryNoSign)
{
    for (const double valor : {-0.004, -0.0049999, -0.0, -1e-300, -0.00001})
        EXPECT_FALSE(std::signbit(Arredonda(valor, 2))) << valor;
    EXPECT_FALSE(std::signbit(Arredonda(-0.4, 0)));
    EXPECT_TRUE(std::signbit(Arredonda(-0.005, 2)));
}

TEST(Arredonda, OtherDecimalCounts)
{
    EXPECT_EQ(Arredonda(2.5, 0), 3.0);
    EXPECT_EQ(Arredonda(-2.5, 0), -3.0);
    EXPECT_EQ(Arredonda(0.0625, 3), 0.063);
}

} // namespace
