/*
 * Tests the VHelper functions that need no world: number and duration formatting, axis clamping,
 * hashing, feature names, the parabola, shuffles and random picks. The formatting and axis tests
 * walk tables of input and expected result, and stream the input into the failure message. The
 * random tests seed platform::Random first, because the helpers draw from that shared generator;
 * results are then compared between runs under one seed, or checked for properties that hold
 * whatever is drawn.
 */
#include "_Varno/Utilities/VHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/Random.h"

namespace Varno::Utilities {
namespace {

using DataScripts::FeatureType;
using DataScripts::kFeatureTypeNames;
using platform::Int2;
using platform::Vec3;

struct NumberCase {
    int64_t number;
    const char* prefix;
    const char* text;
};

TEST(VHelperFormatNumber, CompactCountsInSinglePrecision) {
    // From 1000 up the number is scaled by a power of 1000 and shown with two decimals, or with
    // none if they round to zero: 1234567 becomes 1.234567 and so 1.23M. The unit is chosen before
    // rounding, which is why 999999 reads 1000K and not 1M. After T the suffixes go on with AA for
    // 10^15 and AB for 10^18.
    const NumberCase cases[] = {
        {0, "", "0"},
        {999, "", "999"},
        {-999, "", "-999"},
        {1000, "", "1K"},
        {-1000, "", "-1K"},
        {1500, "", "1.50K"},
        {-1500, "", "-1.50K"},
        {12345, "", "12.34K"},  // exactly halfway: to even
        {1015, "", "1.02K"},    // single precision lands on the half, 101 is odd
        {1025, "", "1.02K"},    // ... and here 102 is even
        {1005, "", "1K"},       // halfway down to 100: no fraction left
        {1995, "", "2K"},
        {1994, "", "1.99K"},
        {999999, "", "1000K"},
        {-999999, "", "-1000K"},
        {1234567, "", "1.23M"},
        {5000000, "", "5M"},
        {999999999, "", "1B"},  // a float cannot tell it from 10^9
        {123456789012, "", "123.46B"},
        {1000000000000, "", "1T"},
        {999999999999999, "", "1AA"},
        {std::numeric_limits<int64_t>::max(), "", "9.22AB"},
        {std::numeric_limits<int64_t>::min(), "", "-9.22AB"},
        {1500, "$", "$1.50K"},
        {12, "x", "x12"},
        {-3, "+", "+-3"},
    };
    // The prefix goes in front of the sign, as +-3 shows. The lowest int64 has no positive
    // counterpart, so negating it as an integer to format its magnitude would overflow.
    for (const auto& c : cases)
        EXPECT_EQ(VHelper::FormatNumber(c.number, c.prefix), c.text) << c.number << " prefix " << c.prefix;
}

TEST(VHelperFormatTime, MinutesAsDaysHoursOrMinutes) {
    // Leftovers are cut, not rounded: 59.9 gives 59m, and 90 gives 1h with its 30 minutes dropped.
    // From 1440 on, days come first and the hours only if there are some, so 1500 = 1440 + 60 is
    // 1d 1h. Negative input and NaN count as zero. For infinity, 89478485 * 24 + 7 = 2147483647
    // hours, the largest signed 32-bit value.
    const std::pair<float, const char*> cases[] = {
        {60, "1h"},     {90, "1h"},      {1439, "23h"},     {1440, "1d"},   {1500, "1d 1h"},
        {2880, "2d"},   {59.9f, "59m"},  {0, "0m"},         {1.5f, "1m"},   {-5, "0m"},
        {std::numeric_limits<float>::quiet_NaN(), "0m"},
        {std::numeric_limits<float>::infinity(), "89478485d 7h"},  // held at the largest whole hour
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(VHelper::FormatTime(minutes), text) << minutes;
}

TEST(VHelperFormatTime, DurationPatterns) {
    struct Case {
        double seconds;
        const char* pattern;
        const char* text;
    };
    // The length of a run of one letter is its least number of digits. 3725 s is 1 h 2 min 5 s, so
    // mm shows 02 beside hh but 62 when no hour field is there to take the 60. In the same way
    // 90061.5 s, a day and an hour and more, gives 25 for hh without d. Quotes and a backslash
    // make letters literal, and each run of f starts again from the tenths.
    const Case cases[] = {
        {3725, "hh:mm:ss", "01:02:05"},
        {3725, "h:mm:ss", "1:02:05"},
        {3725, "mm:ss", "62:05"},  // the largest field carries the rest
        {3725, "m", "62"},
        {3725, "ss", "3725"},
        {90061.5, "d'd' hh'h' mm'm' ss.fff", "1d 01h 01m 01.500"},
        {90061.5, "d\\d hh\\h", "1d 01h"},
        {90061.5, "hh:mm", "25:01"},
        {1.2345678, "s.f|ff|fffffff", "1.2|23|2345678"},  // fractions are cut, not rounded
        {0.7, "s.ff", "0.70"},
        {59.99999999, "ss", "60"},  // rounded to 100 ns first
        {-65, "m:ss", "-1:05"},
        {-0.00000001, "ss", "00"},  // rounds to zero: no sign
        {std::numeric_limits<double>::quiet_NaN(), "mm:ss", "00:00"},
        {5, "'unclosed s", "unclosed s"},
        {5, "", ""},
        {5, "x s", "x 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VHelper::FormatTime(c.seconds, c.pattern), c.text) << c.seconds << " / " << c.pattern;
    // As a double, 1.1f is about 1.10000002; rounding to 100 ns removes the excess.
    EXPECT_EQ(VHelper::FormatTime(1.1f, "s.fff"), "1.100");  // the float is widened, then rounded
    // 10416666 days are about 9.0e11 s, or 9.0e18 steps of 100 ns, which still fits a signed
    // 64-bit count with its limit near 9.22e18.
    EXPECT_EQ(VHelper::FormatTime(1e300, "d"), "10416666");  // held, not overflowed
}

TEST(VHelperClampAxis, DominantAxisWithTiesToVertical) {
    // The component with the larger magnitude picks the axis and its sign the direction: {-2, 1}
    // goes left, while the tie {3, -3} goes down. No movement at all also answers down. INT32_MIN
    // has no positive 32-bit counterpart, so its magnitude cannot come from a plain 32-bit abs.
    const std::pair<Int2, Int2> grid[] = {
        {{0, 0}, Int2::down()}, {{3, 3}, Int2::up()},     {{3, -3}, Int2::down()},
        {{-2, 1}, Int2::left()}, {{2, -1}, Int2::right()}, {{-3, -3}, Int2::down()},
        {{0, 7}, Int2::up()},    {{INT32_MIN, 5}, Int2::left()},
        {{INT32_MIN, INT32_MIN}, Int2::down()},
    };
    for (const auto& [d, step] : grid) EXPECT_EQ(VHelper::ClampAxis(d), step) << d.ToString();

    // A Vec3 is judged on the ground plane: z acts as the vertical axis and y is ignored. So {0,
    // 5, 0} counts as no movement, and {0.5, 9, -0.2} goes right despite its 9.
    const std::pair<Vec3, Int2> world[] = {
        {{0, 5, 0}, Int2::down()},  {{1, 0, 1}, Int2::up()},       {{-2, 0, 1}, Int2::left()},
        {{0.5f, 9, -0.2f}, Int2::right()}, {{0.1f, 0, -0.3f}, Int2::down()},
    };
    for (const auto& [d, step] : world) EXPECT_EQ(VHelper::ClampAxis(d), step) << d.ToString();
}

TEST(VHelperStableHash, UTF16CodeUnitsWithWrapping) {
    EXPECT_EQ(VHelper::GetStableHash(""), 17);
    // The hash starts at 17 and, for each code unit, multiplies by 31 and adds the unit: 17 * 31 +
    // 97 = 624, 624 * 31 + 98 = 19442, 19442 * 31 + 99 = 602801.
    EXPECT_EQ(VHelper::GetStableHash("abc"), 602801);
    EXPECT_EQ(VHelper::GetStableHash("\xC3\xA9"), 760);  // é is one code unit
    EXPECT_EQ(VHelper::GetStableHash("\xF0\x9F\x98\x80"), 1789236);  // 😀 is a surrogate pair
    // Long enough to pass the 32-bit range, so the expected value is the wrapped, negative one.
    EXPECT_EQ(VHelper::GetStableHash("Train Puzzle, level 1200: all aboard!"), -1852791521);
    EXPECT_EQ(VHelper::GetStableHash("\xFF" "a"), 2047957);  // a stray byte counts as U+FFFD
    // The UTF-16 overload must agree with the UTF-8 one for the same text, here and for the
    // surrogate pair.
    EXPECT_EQ(VHelper::GetStableHash(u"Train Puzzle, level 1200: all aboard!"), -1852791521);
    EXPECT_EQ(VHelper::GetStableHash(u"\U0001F600"), 1789236);
}

TEST(VHelperFeatureName, SplitIntoWords) {
    // A space goes in front of each capital after the first letter; None has no such capital and
    // stays whole.
    EXPECT_EQ(VHelper::FormatFeatureName(FeatureType::IcePassenger), "Ice Passenger");
    EXPECT_EQ(VHelper::FormatFeatureName(FeatureType::PortalTrain), "Portal Train");
    EXPECT_EQ(VHelper::FormatFeatureName(FeatureType::HiddenPassenger), "Hidden Passenger");
    EXPECT_EQ(VHelper::FormatFeatureName(FeatureType::None), "None");
}

TEST(VHelperSampleParabola, HalfSineArcAboveTheChord) {
    // The chord is level with its midpoint at (3, 2, 1), so a height of 4 puts the top at y = 6.
    const Vec3 a{1, 2, 3}, b{5, 2, -1};
    EXPECT_EQ(VHelper::SampleParabola(a, b, 4, 0), a);
    const Vec3 top = VHelper::SampleParabola(a, b, 4, 0.5f);
    EXPECT_NEAR(top.x, 3, 1e-5);
    EXPECT_NEAR(top.y, 6, 1e-5);
    EXPECT_NEAR(top.z, 1, 1e-5);
    const Vec3 end = VHelper::SampleParabola(a, b, 4, 1);
    // Compared with a tolerance, unlike the start, because the sine of a floating-point pi is not
    // exactly zero.
    EXPECT_NEAR(Vec3::Distance(end, b), 0, 1e-5);

    // A rising chord lifts at right angles to it, towards the upper side, whichever way it runs.
    for (const auto& [s, e] : {std::pair{Vec3{0, 0, 0}, Vec3{4, 4, 0}}, std::pair{Vec3{4, 4, 0}, Vec3{0, 0, 0}}}) {
        // Both directions share the midpoint (2, 2, 0), and with height 1 the lift must be about
        // (-0.71, 0.71, 0) each time. A lift derived from the chord's direction alone would flip
        // when the chord is reversed.
        const Vec3 mid = VHelper::SampleParabola(s, e, 1, 0.5f);
        const Vec3 lift = mid - Vec3{2, 2, 0};
        EXPECT_NEAR(lift.magnitude(), 1, 1e-5);
        EXPECT_NEAR(Vec3::Dot(lift, e - s), 0, 1e-4);
        EXPECT_GT(lift.y, 0);
    }
    // A vertical chord has no side to lift towards.
    const Vec3 v = VHelper::SampleParabola({0, 0, 0}, {0, 5, 0}, 3, 0.5f);
    // What remains is the point on the straight line, 5 / 2 = 2.5 up, with the height of 3 having
    // no effect.
    EXPECT_EQ(v, (Vec3{0, 2.5f, 0}));
}

// Each value equals its index, so a moved element is easy to spot and a permutation is proved by
// sorting it back to the same list.
std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(VHelperShuffle, ListTailIsAPermutationAndRepeatsUnderASeed) {
    auto run = [](uint64_t seed, int from) {
        // Reseeding on each call makes the result depend on the arguments alone, whatever was
        // drawn before.
        platform::Random::InitState(seed);
        auto v = Iota(20);
        VHelper::Shuffle(v, from);
        return v;
    };
    const auto a = run(3, 5);
    EXPECT_EQ(a, run(3, 5));
    EXPECT_NE(a, run(4, 5));
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 5, Iota(5).begin()));  // before `from`: untouched
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(20));
    // The sorted comparison would also pass for a shuffle that did nothing; this rules that out.
    EXPECT_NE(a, Iota(20));

    // A start at the list's size or beyond it leaves nothing to shuffle and must not read past the
    // end.
    for (int from : {20, 25}) EXPECT_EQ(run(3, from), Iota(20)) << from;
    auto all = run(3, -4);  // counts as 0
    EXPECT_EQ(all, run(3, 0));
    std::vector<int> empty;
    VHelper::Shuffle(empty, 0);
    EXPECT_TRUE(empty.empty());
}

TEST(VHelperShuffle, TwoDimensionalIsAPermutationAndRepeatsUnderASeed) {
    auto run = [](uint64_t seed, int rows, int columns) {
        platform::Random::InitState(seed);
        auto v = Iota(rows * columns);
        VHelper::Shuffle(std::span<int>(v), rows, columns);
        return v;
    };
    const auto a = run(9, 4, 5);
    EXPECT_EQ(a, run(9, 4, 5));
    EXPECT_NE(a, Iota(20));
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(20));
    // A grid that is one wide in either direction is left alone, although its six elements could
    // be swapped.
    EXPECT_EQ(run(9, 1, 6), Iota(6));  // one row: unchanged
    EXPECT_EQ(run(9, 6, 1), Iota(6));  // one column: unchanged

    // The nested form draws the same swaps.
    platform::Random::InitState(9);
    // Filled with r * 5 + c, so each cell holds the number its flat counterpart had. Under the
    // same seed, equal output then means both forms drew the same swaps.
    std::vector<std::vector<int>> nested(4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) nested[static_cast<size_t>(r)].push_back(r * 5 + c);
    VHelper::Shuffle(nested);
    std::vector<int> flat;
    for (const auto& row : nested) flat.insert(flat.end(), row.begin(), row.end());
    EXPECT_EQ(flat, a);

    // Rows of unequal length do not form a grid, so the list comes back unchanged.
    std::vector<std::vector<int>> ragged{{1, 2, 3}, {4, 5}};
    VHelper::Shuffle(ragged);
    EXPECT_EQ(ragged, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5}}));
}

TEST(VHelperRandom, ChoicesOverListsAndEnumerations) {
    platform::Random::InitState(11);
    const std::vector<int> items{4, 8, 15};
    for (int i = 0; i < 50; ++i) {
        const int v = VHelper::RandomValue(items);
        EXPECT_TRUE(v == 4 || v == 8 || v == 15);
    }
    // An empty list logs one error and answers a default value, here 0, whereas an enumeration
    // with everything excluded throws, as checked further down. The capture starts only now, so it
    // covers just this call.
    platform::LogCapture log;
    EXPECT_EQ(VHelper::RandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);

    EXPECT_EQ(VHelper::EnumValuesExcluding(kFeatureTypeNames, FeatureType::IceTrain),
              (std::vector<FeatureType>{FeatureType::None, FeatureType::IcePassenger, FeatureType::HiddenPassenger,
                                        FeatureType::PortalPassenger, FeatureType::PortalTrain}));
    EXPECT_EQ(VHelper::GetEnumValues(kFeatureTypeNames, FeatureType::None).size(), 5u);

    // Excluding five of the six members leaves one possible outcome, so the loop holds for any
    // seed.
    const FeatureType keep[] = {FeatureType::None, FeatureType::IcePassenger, FeatureType::HiddenPassenger,
                                FeatureType::IceTrain, FeatureType::PortalPassenger};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(VHelper::RandomValueExcluding(kFeatureTypeNames, std::span<const FeatureType>(keep)),
                  FeatureType::PortalTrain);
    const FeatureType all[] = {FeatureType::None,     FeatureType::IcePassenger,    FeatureType::HiddenPassenger,
                               FeatureType::IceTrain, FeatureType::PortalPassenger, FeatureType::PortalTrain};
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE is reached
    // only if the call returns normally.
    try {
        VHelper::RandomValueExcluding(kFeatureTypeNames, std::span<const FeatureType>(all));
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No valid enum values to choose from.");
    }
}

TEST(VHelperRandom, EnumerationDrawsRespectCountAndUniqueness) {
    platform::Random::InitState(21);
    for (int count : {0, -3}) {
        EXPECT_TRUE(VHelper::RandomEnumValues(kFeatureTypeNames, FeatureType::None, count).empty());
        EXPECT_TRUE(VHelper::RandomEnumValuesNoUnique(kFeatureTypeNames, FeatureType::None, count).empty());
    }
    // Asking for 50 distinct values where five remain must end with those five. Sorting removes
    // the random order before the comparison.
    auto many = VHelper::RandomEnumValues(kFeatureTypeNames, FeatureType::None, 50);
    ASSERT_EQ(many.size(), 5u);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, VHelper::EnumValuesExcluding(kFeatureTypeNames, FeatureType::None));

    const auto three = VHelper::RandomEnumValues(kFeatureTypeNames, FeatureType::IceTrain, 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NE(three[0], three[1]);
    EXPECT_NE(three[1], three[2]);
    EXPECT_NE(three[0], three[2]);
    for (FeatureType f : three) EXPECT_NE(f, FeatureType::IceTrain);

    // This variant is capped at the number of candidates too: 50 asked, five given.
    EXPECT_EQ(VHelper::RandomEnumValuesNoUnique(kFeatureTypeNames, FeatureType::None, 50).size(), 5u);

    // Members sharing a value: a distinct draw still finishes.
    enum class Twin { A = 0, B = 0, C = 1 };
    // Without C two names remain but only one value, 0. A draw that kept trying for a second
    // distinct value would never end, so the answer is shorter than both the count and the list of
    // names.
    constexpr std::array<DataScripts::EnumEntry<Twin>, 3> twins{{{"A", Twin::A}, {"B", Twin::B}, {"C", Twin::C}}};
    EXPECT_EQ(VHelper::RandomEnumValues(twins, Twin::C, 3), (std::vector<Twin>{Twin::A}));
}

}  // namespace
}  // namespace Varno::Utilities
