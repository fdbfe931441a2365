/*
 * Checks the two range types by drawing from them repeatedly with a fixed random seed, then
 * comparing the draws, the average and the clamping with known results. The integer range leaves
 * out its upper bound when drawing, yet clamping can still return it. Float draws are only held to
 * lie between both ends.
 */
#include <gtest/gtest.h>

#include "_Varno/CoinFX/Scripts/MinMaxFloat.h"
#include "_Varno/CoinFX/Scripts/MinMaxInt.h"
#include "platform/math/Random.h"

namespace {

// Ten possible values, as in the 10 to 20 case, are drawn about 200 times each, so both extremes
// practically must turn up.
constexpr int kDraws = 2000;

struct IntCase {
    int32_t min, max;
    int32_t lowest, highest;  // range of draws seen over many draws
    int32_t average;
};

class MinMaxIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(MinMaxIntTest, DrawsCoverTheHalfOpenRangeAndAverageTruncates) {
    const IntCase& c = GetParam();
    MinMaxInt r(c.min, c.max);
    platform::Random::InitState(11);
    // Starting at the opposite limits lets the first draw replace both.
    int32_t lo = INT32_MAX, hi = INT32_MIN;
    for (int i = 0; i < kDraws; ++i) {
        int32_t v = r.RandomValue();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, c.lowest);
    EXPECT_EQ(hi, c.highest);
    EXPECT_EQ(r.Average(), c.average);
}

// An even split needs no rounding, but -7 and -2 sum to -9, whose half of -4.5 truncates to -4.
INSTANTIATE_TEST_SUITE_P(Cases, MinMaxIntTest,
                         ::testing::Values(IntCase{10, 20, 10, 19, 15},  // upper bound never drawn
                                           IntCase{0, 1, 0, 0, 0},       //
                                           IntCase{5, 5, 5, 5, 5},       // equal: min
                                           IntCase{2, 0, 2, 2, 1},       // empty: min
                                           IntCase{-3, 0, -3, -1, -1},   // -1.5 truncates towards zero
                                           IntCase{-7, -2, -7, -3, -4},  //
                                           IntCase{INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX - 1,
                                                   INT32_MAX - 1}));  // no overflow in the average

TEST(MinMaxIntClamp, BelowGivesMinAboveGivesMaxInsideKeeps) {
    MinMaxInt r(2, 8);
    EXPECT_EQ(r.Clamp(-5), 2);
    EXPECT_EQ(r.Clamp(2), 2);
    EXPECT_EQ(r.Clamp(5), 5);
    EXPECT_EQ(r.Clamp(8), 8);
    EXPECT_EQ(r.Clamp(9), 8);
}

struct FloatCase {
    float min, max;
};

class MinMaxFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(MinMaxFloatTest, DrawsStayInsideTheClosedRange) {
    const FloatCase& c = GetParam();
    MinMaxFloat r(c.min, c.max);
    platform::Random::InitState(3);
    for (int i = 0; i < kDraws; ++i) {
        float v = r.RandomValue();
        // The fatal form ends the test at the first stray draw instead of reporting up to 2000 of
        // them.
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, c.max);
    }
    EXPECT_FLOAT_EQ(r.Average(), (c.min + c.max) * 0.5f);
}

// With both ends at 1.5 the two bounds together force every draw to be exactly 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, MinMaxFloatTest,
                         ::testing::Values(FloatCase{0.0f, 0.3f}, FloatCase{0.1f, 0.2f}, FloatCase{0.6f, 0.8f},
                                           FloatCase{1.5f, 1.5f}, FloatCase{-2.0f, 3.0f}));

TEST(MinMaxFloatEnds, BothEndsCanComeOutAndEqualEndsGiveThatValue) {
    EXPECT_FLOAT_EQ(MinMaxFloat(0.25f, 0.25f).RandomValue(), 0.25f);
    MinMaxFloat r(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(r.Clamp(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(r.Clamp(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(r.Clamp(0.5f), 0.5f);
}

}  // namespace
