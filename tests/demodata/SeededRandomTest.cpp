/*
 * Checks the bounds of the random draws, the proportions of the weighted choice and the text made
 * from cents. The generators start from fixed seeds.
 */
#include "Cents.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(SeededRandom, DrawsStayInsideTheirBoundsAndReachBothEnds)
{
    demo::SeededRandom random(11);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t value = random.between(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
        ASSERT_LT(random.below(7), 7u);
    }
    // -3 to 3 with both ends included is seven values, so all of them must have turned up.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SeededRandom, WeightedChoiceFollowsTheWeightsAndNeverPicksAZeroOne)
{
    const std::int64_t weights[] = {0, 1, 0, 3};
    const demo::WeightedChoice choice(weights);
    demo::SeededRandom random(5);
    int picks[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++picks[choice.pick(random)];
    EXPECT_EQ(picks[0], 0);
    EXPECT_EQ(picks[2], 0);
    // Weights 1 and 3 should give about 1000 and 3000 of the 4000 picks; a ratio from 2.6 to 3.4
    // passes.
    EXPECT_NEAR(double(picks[3]) / picks[1], 3.0, 0.4);
    EXPECT_THROW(demo::WeightedChoice(std::vector<std::int64_t>{0, 0}), std::invalid_argument);
}

TEST(Cents, TextIsTheExactDecimal)
{
    const struct
    {
        // Amounts below one unit need care: -5 / 100 is 0, which carries no minus sign.
        qint64 cents;
        const char *text;
    } cases[] = {{0, "0.00"},        {5, "0.05"},          {-5, "-0.05"},
                 {100, "1.00"},      {-100, "-1.00"},      {123456, "1234.56"},
                 {-123450, "-1234.50"}, {99999999999999, "999999999999.99"}};
    for (const auto &c : cases)
        EXPECT_EQ(demo::centsText(c.cents), QString::fromLatin1(c.text)) << c.cents;
}

} // namespace
