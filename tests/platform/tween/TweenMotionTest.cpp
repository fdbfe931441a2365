/*
 * Runs tweens that move or scale an object and samples the result after each frame. Step advances
 * the world by frames of 1/60 s here, so durations are checked as frame counts, for example 18
 * frames for 0.3 s. Values on the way are compared with a tolerance, while the final value mostly
 * has to match exactly. The tests cover punches, jumps, paths with waypoint callbacks, and finite
 * and endless loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

// The parent is shifted and scaled so that world and local values differ: local (1, 2, 3) is world
// (12, 4, 6). A tween that mixed up the two spaces would miss its expected values.
class TweenMotionTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        parent = Make("Board");
        parent->transform().setPosition({10, 0, 0});
        parent->transform().setLocalScale({2, 2, 2});
        obj = Make("Piece", &parent->transform());
        obj->transform().setLocalPosition({1, 2, 3});
    }
    GameObject* parent = nullptr;
    GameObject* obj = nullptr;
};

TEST_F(TweenMotionTest, PunchSwingsOutAndEndsExactlyAtTheStart) {
    // Pairs each punch with a reader for the property it moves. The readers capture nothing, so
    // they convert to plain function pointers.
    struct Case {
        const char* name;
        TweenHandle (*start)(Transform&, Vec3, float, int, float);
        Vec3 (*read)(const Transform&);
    };
    const Case cases[] = {
        {"position", &Tweens::PunchPosition, [](const Transform& t) { return t.position(); }},
        {"local position", &Tweens::PunchLocalPosition, [](const Transform& t) { return t.localPosition(); }},
        {"scale", &Tweens::PunchScale, [](const Transform& t) { return t.localScale(); }},
    };
    const Vec3 punch{0, -0.13f, 0};
    for (const Case& c : cases) {
        // With elasticity 1 the swing must also pass to the other side of the start; with 0 it
        // must stay on the side of the punch.
        for (float elasticity : {1.0f, 0.0f}) {
            SCOPED_TRACE(std::string(c.name) + (elasticity > 0 ? " elastic" : " stiff"));
            Transform& t = obj->transform();
            t.setLocalPosition({1, 2, 3});
            t.setLocalScale({1, 1, 1});
            const Vec3 start = c.read(t);
            auto h = c.start(t, punch, 0.3f, 2, elasticity).SetEase(Ease::Linear);
            float furthest = 0, mostAgainst = 0, lateSwing = 0;
            // Stops one frame before the end at frame 18. As f counts from zero, f >= 9 covers
            // frames 10 to 17, the later half, where the swing should be weaker.
            for (int f = 0; f < 17; ++f) {
                Step(1);
                if (f >= 9) lateSwing = std::max(lateSwing, std::fabs((c.read(t).y - start.y) / punch.y));
                // How far along the punch vector it is: 1 is a full punch, negative is past the start.
                float along = (c.read(t).y - start.y) / punch.y;
                furthest = std::max(furthest, along);
                mostAgainst = std::min(mostAgainst, along);
                // The punch has only a y part, so x and z may differ from the start by no more
                // than rounding.
                EXPECT_LE(std::fabs(c.read(t).x - start.x) + std::fabs(c.read(t).z - start.z), 1e-5f);
            }
            EXPECT_GT(furthest, 0.5f);
            EXPECT_LE(furthest, 1.0f);
            EXPECT_LT(lateSwing, 0.5f * furthest);  // the swing dies down
            if (elasticity > 0) {
                EXPECT_LT(mostAgainst, -0.2f);
            } else {
                EXPECT_GE(mostAgainst, 0.0f);
            }
            EXPECT_TRUE(h.IsActive());
            Step(1);  // 0.3 s
            EXPECT_TRUE(h.IsComplete());
            // Compared exactly, because even a tiny remainder would add up when an object is
            // punched again and again.
            EXPECT_EQ(c.read(t), start);
        }
    }
}

TEST_F(TweenMotionTest, JumpHopsAndLandsExactlyOnItsEnd) {
    struct Case {
        const char* name;
        bool local;
        int jumps;
    };
    const Case cases[] = {{"world, one hop", false, 1}, {"local, one hop", true, 1}, {"world, two hops", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = obj->transform();
        t.setLocalPosition({1, 2, 3});
        const Vec3 from = c.local ? t.localPosition() : t.position();
        const Vec3 to{from.x + 4, from.y - 1, from.z + 2};
        // Reads in the same space the jump works in; otherwise the parent's offset and scale would
        // spoil the comparison.
        auto read = [&] { return c.local ? t.localPosition() : t.position(); };
        auto h = (c.local ? Tweens::LocalJump(t, to, 0.5f, c.jumps, 1) : Tweens::Jump(t, to, 0.5f, c.jumps, 1))
                     .SetEase(Ease::Linear);
        std::vector<Vec3> seen;
        // seen[i] holds the position after frame i + 1, so seen[29] is at 0.5 s and seen[14] at
        // 0.25 s of the one-second jump.
        for (int f = 0; f < 60; ++f) {
            Step(1);
            seen.push_back(read());
        }
        // Halfway along the ground track: the top of the one hop, or the landing between two.
        Vec3 mid = seen[29];
        float ground = (from.y + to.y) / 2;
        EXPECT_NEAR(mid.x, from.x + 2, 1e-4);
        // In world space y goes from 4 to 3, so the ground halfway is 3.5 and the top of a single
        // hop is 4.0.
        EXPECT_NEAR(mid.y, c.jumps == 1 ? ground + 0.5f : ground, 1e-4);
        if (c.jumps == 2) {
            // Each of two hops takes half the time, so the first peaks at a quarter of the way: 4
            // - 0.25 + 0.5 = 4.25.
            EXPECT_NEAR(seen[14].y, from.y + (to.y - from.y) * 0.25f + 0.5f, 1e-4);
        }
        EXPECT_TRUE(h.IsComplete());
        EXPECT_EQ(seen.back(), to);
    }
}

TEST_F(TweenMotionTest, PathFollowsTheCurveAndReportsEachWaypointInOrder) {
    Transform& t = obj->transform();
    // Detached so that the parent's offset and scale play no part in the distances measured below.
    t.SetParent(nullptr);
    t.setPosition({0, 0, 0});
    const std::vector<Vec3> waypoints = {{1, 0, 0}, {1, 0, 1}, {2, 1, 1}, {3, 1, 1}};
    struct Reached {
        int index;
        Vec3 at;
    };
    std::vector<Reached> reached;
    std::vector<Vec3> seen;
    // The delay of 0.1 s is six frames, stepped in two halves so that the object can be moved in
    // between.
    auto h = Tweens::Path(t, waypoints, 1)
                 .SetDelay(0.1f)
                 .OnWaypoint([&](int k) { reached.push_back({k, t.position()}); });
    Step(3);
    t.setPosition({-1, 0, 0});  // the path starts from where it is when the delay ends
    Step(3);
    for (int f = 0; f < 60; ++f) {
        Step(1);
        seen.push_back(t.position());
    }
    EXPECT_TRUE(h.IsComplete());
    EXPECT_EQ(t.position(), waypoints.back());

    ASSERT_EQ(reached.size(), waypoints.size());
    std::vector<float> steps;
    for (size_t i = 1; i < seen.size(); ++i) steps.push_back(Vec3::Distance(seen[i - 1], seen[i]));
    // The longest single-frame move serves as the allowed overshoot for each waypoint report.
    float longest = *std::max_element(steps.begin(), steps.end());
    for (size_t k = 0; k < waypoints.size(); ++k) {
        SCOPED_TRACE("waypoint " + std::to_string(k));
        EXPECT_EQ(reached[k].index, static_cast<int>(k));
        // Reported in the frame that passed it: at most one frame's travel beyond it.
        EXPECT_LE(Vec3::Distance(reached[k].at, waypoints[k]), longest * 1.01f);
    }
    // Even speed along the curve: no frame travels much more than another (the last one can be short).
    float shortest = *std::min_element(steps.begin(), steps.end() - 1);
    EXPECT_LT(longest / shortest, 1.25f);
    // Full 3D: the rise to y = 1 happens along the way, not as a jump.
    EXPECT_GT(seen[40].y, 0.05f);
    // The legs from x = -1 add up to about 5.4 units, so the first of 60 frames covers roughly
    // 0.09 and must still be close to the moved start.
    EXPECT_NEAR(seen[0].x, -1, 0.2f);
}

TEST_F(TweenMotionTest, PathWaypointCallbackMayKillItsPath) {
    Transform& t = obj->transform();
    std::vector<int> reached;
    int completions = 0;
    // Declared before the path is made because the callback refers to it; the handle is assigned
    // before any step can run the callback.
    TweenHandle h;
    h = Tweens::Path(t, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, 0.5f)
            .OnWaypoint([&](int k) {
                reached.push_back(k);
                if (k == 1) h.Kill();
            })
            .OnComplete([&] { ++completions; });
    // One second is twice the length of the path, so waypoint 2 or the completion would have shown
    // up if the kill had not held.
    Step(60);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenMotionTest, YoyoForeverStaysInRangeAndTurnsAtBothEnds) {
    Transform& visual = obj->transform();
    visual.setLocalScale({1, 1, 1});
    int completions = 0;
    auto h = Tweens::Scale(visual, 0.8f, 0.7f)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { ++completions; });
    // The extremes start at the opposite ends, so that real samples have to replace them.
    float low = 1, high = 0;
    // One leg of 0.7 s is 42 frames, so 600 frames cover a little over 14 legs, with turns at both
    // ends.
    for (int f = 1; f <= 600; ++f) {
        Step(1);
        float s = visual.localScale().x;
        ASSERT_GE(s, 0.8f - 1e-6f) << "frame " << f;
        ASSERT_LE(s, 1.0f + 1e-6f) << "frame " << f;
        low = std::min(low, s);
        // Skips the first leg, which begins near 1 anyway; only a real return can bring the high
        // back up.
        if (f > 42) high = std::max(high, s);
        if (f == 42) {
            EXPECT_NEAR(s, 0.8f, 1e-4);  // 0.7 s: the far end
        }
        if (f == 84) {
            EXPECT_NEAR(s, 1.0f, 1e-4);  // 1.4 s: back at the start
        }
    }
    EXPECT_NEAR(low, 0.8f, 1e-4);
    EXPECT_NEAR(high, 1.0f, 1e-4);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenMotionTest, FiniteLoopsEndWhereTheLastCycleEnds) {
    // At 0.1 s of a 0.5 s linear cycle from 0 to 10 the value is 2 when restarting, and 10 - 2 = 8
    // when running back.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float second;  // value 0.1 s into the second cycle
        float end;
    };
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, 2, 10},
        {"restart x2", 2, LoopType::Restart, 2, 10},
        {"yoyo x2: back where it started", 2, LoopType::Yoyo, 8, 0},
        {"yoyo x3", 3, LoopType::Yoyo, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        int completions = 0;
        int64_t completedAt = -1;
        // All cases share one world, so the completion frame is measured from the start of its own
        // case.
        int64_t begin = world().frameCount();
        auto h = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete([&] {
                         ++completions;
                         completedAt = World::Get().frameCount() - begin;
                     });
        Step(15);
        EXPECT_NEAR(v, 5, 1e-3);
        Step(21);  // 0.6 s
        EXPECT_NEAR(v, c.second, 1e-3);
        // Brings the total to one frame before the end. With three loops it is 15 + 21 + 53 = 89
        // frames, and the next step makes 90.
        Step(c.loops * 30 - 37);
        EXPECT_EQ(completions, 0);
        Step(1);
        EXPECT_EQ(v, c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedAt, c.loops * 30);
        EXPECT_TRUE(h.IsComplete());
    }
}

}  // namespace
}  // namespace platform
