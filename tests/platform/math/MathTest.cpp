/*
 * Pins down the number rules that the maths types promise: rounding, vector and rotation results,
 * and the ends and repeatability of random ranges. Results that must come out exactly are compared
 * with EXPECT_EQ, while those that pass through roots or trigonometry get a tolerance. The random
 * test sets its own seed, so it does not depend on what ran before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "platform/ExpectVec.h"
#include "platform/math/Int2.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/math/Random.h"
#include "platform/math/Vec3.h"

namespace platform {
namespace {

using testing::ExpectNear;

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Rounding away from zero would turn
// 2.5 into 3 and fail.
TEST(MathTest, RoundingHalvesGoToEven) {
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {12.5, 12},
                 {37.5, 38}, {83.5, 84}, {82.5, 82}, {0.49, 0}, {0.51, 1}, {-0.51, -1}};
    for (auto c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(float(c.in)), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToLong(c.in), c.out) << c.in;
    }
}

TEST(MathTest, Int2TextEqualityAndHashing) {
    EXPECT_EQ(Int2(3, -4).ToString(), "(3, -4)");
    EXPECT_EQ(Int2(1, 2) + Int2(3, 4), Int2(4, 6));
    std::unordered_set<Int2> set{{0, 0}, {0, 1}, {1, 0}, {0, 0}};
    // Four entries go in and {0, 0} is there twice, so equality and hash together must leave
    // three.
    EXPECT_EQ(set.size(), 3u);
}

TEST(MathTest, NormaliseAndMoveTowards) {
    // A vector this short counts as having no direction: the result is exactly zero, not a unit
    // vector made from noise.
    EXPECT_EQ(Vec3(0, 1e-6f, 0).normalized(), Vec3::zero());
    ExpectNear(Vec3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {0, 0, 1}, 2), Vec3(0, 0, 1)) << "lands exactly when in reach";
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 2), {0, 0, 2});
    EXPECT_FLOAT_EQ(Vec2::Angle({1, 0}, {0, 1}), 90.0f);
    // A zero vector makes no angle, and the answer is 0 rather than NaN.
    EXPECT_FLOAT_EQ(Vec2::Angle({0, 0}, {0, 1}), 0.0f);
}

TEST(MathTest, PositiveYawTurnsForwardTowardsRight) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    ExpectNear(Quat::Euler(0, -90, 0) * Vec3::forward(), Vec3::left());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward(), Vec3::down());  // pitching 90 looks straight down
}

TEST(MathTest, EulerYawReadsBackInZeroTo360) {
    for (float yaw : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, -90.0f, 359.0f, 720.0f + 30.0f}) {
        float back = Quat::Euler(0, yaw, 0).eulerAngles().y;
        float expected = Mathf::Repeat360(yaw);
        EXPECT_GE(back, 0.0f);
        EXPECT_LT(back, 360.0f);
        // Compares on the circle, so that 359.9999 read back for 0 is a tiny error: 359.9999 + 540
        // = 899.9999, modulo 360 is 179.9999, less 180 is -0.0001.
        EXPECT_NEAR(std::fmod(back - expected + 540.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << yaw;
    }
    Vec3 e = Quat::Euler(30, 60, 10).eulerAngles();
    ExpectNear(e, {30, 60, 10}, 1e-3f);
}

TEST(MathTest, LookRotationFacesTheDirectionWithWorldUp) {
    for (Vec3 d : {Vec3::right(), Vec3::left(), Vec3::back(), Vec3(1, 0, 1), Vec3(0.2f, 0.5f, -1)}) {
        Quat q = Quat::LookRotation(d);
        ExpectNear(q * Vec3::forward(), d.normalized());
        EXPECT_NEAR(Vec3::Dot(q * Vec3::right(), Vec3::up()), 0.0f, 1e-4f) << "no roll";
    }
    // A zero direction gives nothing to face, so the rotation stays the identity.
    EXPECT_EQ(Quat::LookRotation(Vec3::zero()), Quat::identity());
}

TEST(MathTest, RotateTowardsNeverOvershootsAndSlerpHalves) {
    Quat from = Quat::identity(), to = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(from, Quat::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // The 500 degree step exceeds the 90 degree gap, and the target must come back exactly.
    EXPECT_EQ(Quat::RotateTowards(from, to, 500), to);
    EXPECT_NEAR(Quat::Slerp(from, to, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
}

TEST(MathTest, RandomRangeEndsAndSeeding) {
    Random::InitState(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        sawMin |= v == 2;
        sawMaxMinusOne |= v == 5;
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An int range excludes its upper end, so 5 to 5 and 5 to 2 are empty and give the lower
    // bound.
    EXPECT_EQ(Random::Range(5, 2), 5) << "min when max <= min";
    EXPECT_EQ(Random::Range(-3, -2), -3);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float g = Random::Range(0.1f, 0.7f);  // ends that do not sum exactly in float
        ASSERT_GE(g, 0.1f);
        ASSERT_LE(g, 0.7f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }

    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    float b = Random::value();
    // Seeding again must replay the int draw and then the float draw in the same order.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
}

}  // namespace
}  // namespace platform
