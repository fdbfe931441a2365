/*
 * Checks single tweens from creation to their end: easing values, start and completion frames, the
 * game and real clocks, killing by handle, by target or all at once, and waiting from a routine. A
 * tween reads its start value when it first runs, not when it is made, and several tests depend on
 * this by changing the value in between. Time passes only through Step, with 1/60 s per frame
 * unless a length is given. The last tests check that ended tweens are reused without traces of
 * their previous run, and only once no handle refers to them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

// Both components are empty: Widget is something to aim a tween at, and Host is an owner for
// routines.
struct Widget : Component {};
struct Host : Component {};

class TweenTest : public testing::WorldFixture {
protected:
    int64_t Frame() { return world().frameCount(); }
    /// A linear float tween on a test-owned value.
    TweenHandle FloatTo(float& value, float end, float duration) {
        // The accessors refer to the caller's variable, so it must outlive the tween or the tween
        // must be ended first.
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST(EaseTest, EveryEaseHitsTheStandardValues) {
    struct Case {
        Ease ease;
        float quarter, half;  // values at 0 and 1 are exactly 0 and 1 for all
    };
    // The quarter values follow from the curves. Out-quad gives 1 - 0.75 * 0.75 = 0.4375, and
    // out-back is already above 1 at the half, so eased values can leave the range between the
    // ends.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},          {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},      {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::OutCubic, 0.578125f, 0.875f},  {Ease::OutBack, 0.8174097f, 1.0876975f},
        {Ease::OutBounce, 0.47265625f, 0.765625f}, {Ease::InOutSine, 0.1464466f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, since tweens rely on them to land on their end value
        // without rounding.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-6);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // Outside [0, 1] it holds the ends, so a late frame cannot overshoot the end value.
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(ParseEase(EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
    Ease untouched = Ease::OutBack;
    // An unknown name must leave the output argument as it was, so that a caller can preset a
    // fallback.
    EXPECT_FALSE(ParseEase("OutElastic", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, FloatTweenLandsExactlyOnItsEndAndCompletesOnce) {
    float value = 0.1f;
    int updates = 0, completions = 0;
    auto h = FloatTo(value, 0.7f, 0.25f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());  // not stepped yet

    Step(1);  // made outside the tween pass: it runs in this frame's pass
    // The run of 0.6 is spread over 15 frames, so the first one adds 0.04 and gives 0.14.
    EXPECT_NEAR(value, 0.1f + 0.6f / 15, 1e-5);
    EXPECT_TRUE(h.IsPlaying());
    Step(13);
    EXPECT_LT(value, 0.7f);
    EXPECT_EQ(completions, 0);
    Step(1);  // frame 15 = 0.25 s
    // Exact on purpose: adding up 0.1 and the eased difference could miss 0.7 by a rounding error.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completions, 1);
    // The completing frame also counts as an update, so there are 15 and not 14.
    EXPECT_EQ(updates, 15);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsActive());
    Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 15);
    EXPECT_EQ(world().tweens().count(), 0u);
}

TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReachedAtAnyFrameLength) {
    // Float frame deltas add up a hair short of the duration at some frame lengths (3 x 0.1f < 0.3f).
    struct Case {
        float dt, duration;
        int frames;
    };
    // The frame count is the duration divided by the frame length, rounded up: 0.25 s at 1/30 s is
    // 7.5, so it takes 8 frames.
    const Case cases[] = {{0.1f, 0.3f, 3}, {0.1f, 0.7f, 7}, {1.0f / 30, 0.25f, 8}, {0.05f, 1.1f, 22},
                          {1.0f / 60, 0.25f, 15}, {0.02f, 0.3f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + ", duration " + std::to_string(c.duration));
        float value = 0;
        auto h = FloatTo(value, 1, c.duration);
        // One frame earlier the tween must still be running, so any allowance for rounding has to
        // stay well below a frame.
        Step(c.frames - 1, c.dt);
        EXPECT_FALSE(h.IsComplete());
        Step(1, c.dt);
        EXPECT_TRUE(h.IsComplete());
        EXPECT_EQ(value, 1);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstRunsAfterItsDelay) {
    float value = 0;
    auto h = FloatTo(value, 10, 1.0f).SetDelay(0.5f);
    Step(10);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    value = 5;  // moved while the tween waits
    Step(20);   // 0.5 s: delay over, the tween starts from 5
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(value, 5, 1e-5);
    Step(30);
    // Halfway between the late start value 5 and the end 10. A start read at creation would have
    // given 5 here.
    EXPECT_NEAR(value, 7.5f, 1e-4);
    Step(30);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, Int64TweenUsesTheDefaultEaseAndEndsOnTheTarget) {
    int64_t coin = 100;
    std::vector<int64_t> seen;
    Tweens::To<int64_t>([&] { return coin; }, [&](int64_t v) { coin = v; }, int64_t{1100}, 0.5f)
        .OnUpdate([&] { seen.push_back(coin); });
    Step(15);  // halfway in time; out-quad is at 0.75 there
    // 100 plus 0.75 of the difference of 1000 is 850.
    EXPECT_EQ(coin, 850);
    Step(15);
    EXPECT_EQ(coin, 1100);
    ASSERT_EQ(seen.size(), 30u);
    // The steps shrink as the curve flattens out, and rounding to whole numbers must not make the
    // value go back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(TweenTest, VectorTweensThroughGetterAndSetter) {
    Vec2 anchored{0, 0};
    Vec3 colour{1, 1, 1};
    Tweens::To<Vec2>([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{0, 100}, 0.5f);
    Tweens::To<Vec3>([&] { return colour; }, [&](Vec3 v) { colour = v; }, Vec3{0.2f, 0.4f, 0.6f}, 0.5f);
    Step(30);
    EXPECT_EQ(anchored, (Vec2{0, 100}));
    EXPECT_EQ(colour, (Vec3{0.2f, 0.4f, 0.6f}));
}

TEST_F(TweenTest, GameClockStopsAtTimeScaleZeroButRealClockRuns) {
    float game = 0, real = 0, half = 0;
    auto g = FloatTo(game, 1, 0.5f);
    // Puts this tween on the real clock, which keeps running when the time scale is zero.
    auto r = FloatTo(real, 1, 0.5f).SetUpdate(true);
    world().setTimeScale(0);
    Step(30);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(g.IsActive());
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(r.IsComplete());

    world().setTimeScale(0.5f);
    FloatTo(half, 1, 0.5f);
    // The paused tween has lost nothing and now keeps level with the new one: both are at 0.25 s
    // of their 0.5 s.
    Step(30);  // 0.25 s of game time
    EXPECT_NEAR(game, 0.5f, 1e-4);
    EXPECT_NEAR(half, 0.5f, 1e-4);
    Step(30);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, KillByHandleWithAndWithoutCompleting) {
    struct Case {
        const char* name;
        bool complete;
        int killAtFrame;  // 0: before the first frame, while still delayed
        float expectedValue;
        int expectedCompletions;
    };
    const Case cases[] = {
        {"mid-way, not completing", false, 15, 0.5f, 0},
        {"mid-way, completing", true, 15, 1.0f, 1},
        {"still delayed, not completing", false, 0, -1.0f, 0},
        {"still delayed, completing", true, 0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1, a value no running tween here would write, so an untouched variable can be
        // told apart.
        float value = -1;
        int completions = 0;
        auto h = FloatTo(value, 1, 0.5f).OnComplete([&] { ++completions; });
        if (c.killAtFrame > 0) {
            // Set before the first step, which is when the start is read; 15 of 30 frames then
            // give 0.5.
            value = 0;
            Step(c.killAtFrame);
        } else {
            // The delay keeps the tween from ever starting. A completing kill must still write the
            // end value and fire the callback.
            h.SetDelay(1);
        }
        h.Kill(c.complete);
        h.Kill(c.complete);  // a second kill finds nothing to do
        EXPECT_NEAR(value, c.expectedValue, 1e-5);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(h.IsComplete(), c.complete);
        Step(60);
        EXPECT_NEAR(value, c.expectedValue, 1e-5);
        EXPECT_EQ(completions, c.expectedCompletions);
    }
    // A handle that was never given a tween accepts a kill and reports neither active nor
    // complete.
    TweenHandle empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsComplete());
}

TEST_F(TweenTest, KillByTargetReachesTweensAndSequencesAimedAtTheObject) {
    struct Case {
        const char* name;
        int (*kill)(GameObject& o);
    };
    // The object, its transform and any of its components must count as the same target, even
    // though the tweens below are aimed in different ways.
    const Case cases[] = {
        {"the object", [](GameObject& o) { return Tweens::Kill(&o); }},
        {"its transform", [](GameObject& o) { return Tweens::Kill(&o.transform()); }},
        {"a component", [](GameObject& o) { return Tweens::Kill(o.GetComponent<Widget>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make("Target");
        auto* widget = go->AddComponent<Widget>();
        GameObject* bystander = Make("Bystander");
        float fill = 0, other = 0;
        int completions = 0;
        auto move = Tweens::Move(go->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completions; });
        auto ui = FloatTo(fill, 1, 1).SetTarget(widget);
        float unrelated = 0;
        auto loose = FloatTo(unrelated, 1, 1);
        // Only the second member is aimed at the object, and it has not begun when the kill comes
        // at frame 10. The sequence must be found all the same.
        auto seq = Tweens::NewSequence()
                       .Append(FloatTo(other, 1, 0.5f))
                       .Append(Tweens::Scale(go->transform(), 0.0f, 0.5f))
                       .OnComplete([&] { ++completions; });
        auto safe = Tweens::Move(bystander->transform(), {1, 1, 1}, 1);
        Step(10);

        EXPECT_TRUE(Tweens::IsTweening(go));
        // Counts the move, the widget tween and the sequence as one each; a sequence is not
        // counted again for its members.
        EXPECT_EQ(c.kill(*go), 3);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(ui.IsActive());
        EXPECT_FALSE(seq.IsActive());
        EXPECT_TRUE(safe.IsActive());
        EXPECT_TRUE(loose.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(widget));
        Step(90);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(bystander->transform().position(), (Vec3{1, 1, 1}));
        // The cases share one world, so each removes its own objects.
        GameObject::DestroyImmediate(go);
        GameObject::DestroyImmediate(bystander);
    }
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesSilently) {
    GameObject* go = Make("Coin");
    int updates = 0, completions = 0;
    auto h = Tweens::Move(go->transform(), {0, 0, 10}, 1)
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] { ++completions; });
    Step(5);
    GameObject::Destroy(go);  // freed at the end of this frame
    Step(1);
    // Taken after the frame in which the object is freed, since the tween may still have updated
    // during that frame.
    int updatesBefore = updates;
    Step(120);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsComplete());
    EXPECT_EQ(world().tweens().count(), 0u);
    h.Kill(true);  // a handle to a dead tween stays harmless
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweenMadeDuringTheTickFirstRunsOnTheNextTick) {
    float first = 0, second = 0;
    TweenHandle next;
    FloatTo(first, 1, 0.1f).OnComplete([&] {
        next = Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.1f)
                   .SetEase(Ease::Linear);
        second = 0.5f;  // read as the start value, on the next tick
    });
    Step(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0.5f);
    EXPECT_FALSE(next.IsPlaying());
    Step(1);
    EXPECT_TRUE(next.IsPlaying());
    // One of six frames has passed, counted from the changed start: 0.5 + 0.083 is about 0.583.
    EXPECT_NEAR(second, 0.5f + 0.5f / 6, 1e-5);
}

// Two tweens on one value: the newer one wins each frame, also after some other tween ended.
TEST_F(TweenTest, TweensStepInTheOrderTheyWereMadeAfterOthersEnd) {
    std::string order;
    float v = 0;
    // The setter appends its tween's letter, so the string records the order of the writes. The
    // letter is captured by value because the parameter is gone when the setter runs.
    auto tween = [&](char name, float duration) {
        Tweens::To<float>([&] { return v; }, [&order, &v, name](float x) { v = x; order += name; }, 1.0f, duration);
    };
    tween('A', 0.05f);
    tween('B', 1);
    tween('C', 1);
    Step(5);
    // A lasts three frames, which gives ABC three times and then BC twice. Removing A must not
    // swap the other two.
    EXPECT_EQ(order, "ABCABCABCBCBC");
}

TEST_F(TweenTest, RoutineWaitsForTweenCompletionOrKill) {
    auto* host = Make("Host")->AddComponent<Host>();
    float a = 0, b = 0;
    auto done = FloatTo(a, 1, 0.25f);
    auto killed = FloatTo(b, 1, 10);
    int64_t resumedA = -1, resumedB = -1, resumedEmpty = -1;
    // The handle is taken by value, so the routine keeps its own copy while suspended. The frame
    // number goes out through a reference to a variable that outlives the routine.
    auto wait = [](TweenHandle h, int64_t& at) -> Routine {
        co_await WaitForTween(h);
        at = World::Get().frameCount();
    };
    host->StartCoroutine(wait(done, resumedA));
    host->StartCoroutine(wait(killed, resumedB));
    host->StartCoroutine(wait(TweenHandle{}, resumedEmpty));
    // Waiting on an empty handle does not suspend, so this routine runs to its end inside
    // StartCoroutine, still in frame 0.
    EXPECT_EQ(resumedEmpty, 0);
    Step(15);  // completes in frame 15's tween pass, after that frame's routines
    EXPECT_EQ(resumedA, -1);
    Step(1);
    EXPECT_EQ(resumedA, 16);
    // A kill without completion must release the waiting routine as well, or it would hang
    // forever.
    killed.Kill();
    Step(1);
    EXPECT_EQ(resumedB, 17);
}

TEST_F(TweenTest, KillAllEndsEverythingWithoutCallbacksAndFreesSelfCapturingTweens) {
    float a = 0;
    int completions = 0;
    // The callback holds a handle to the very tween that owns the callback, so neither would be
    // freed until one lets go. The sequence below builds the same kind of cycle.
    auto self = std::make_shared<TweenHandle>();
    *self = FloatTo(a, 1, 1).OnComplete([self, &completions] { ++completions; });  // a handle cycle
    auto seq = Tweens::NewSequence().Append(FloatTo(a, 2, 1));
    seq.OnComplete([seq, &completions] { ++completions; });
    Tweens::DelayedCall(0.5f, [&] { ++completions; });
    Step(3);
    // The float tween, the sequence and the delayed call; the sequence's member is not counted on
    // its own.
    EXPECT_EQ(Tweens::Count(), 3u);
    Tweens::KillAll();
    EXPECT_EQ(Tweens::Count(), 0u);
    Step(60);
    EXPECT_EQ(completions, 0);
    // Sanitizer builds check that the captured handles were let go.
}

TEST_F(TweenTest, KillAllButAScenesObjectsLeavesTheirTweensAndSequencesRunning) {
    GameObject* kept = Make("Kept");
    GameObject::DontDestroyOnLoad(kept);
    GameObject* child = Make("Child", &kept->transform());
    GameObject* other = Make("Other");
    Tweens::Move(kept->transform(), Vec3(1, 0, 0), 1);
    Tweens::NewSequence().Append(Tweens::LocalMove(child->transform(), Vec3(2, 0, 0), 1));
    Tweens::Move(other->transform(), Vec3(3, 0, 0), 1);
    float untargeted = 0;
    FloatTo(untargeted, 1, 1);
    Step(3);
    Tweens::KillAllBut(world().scenes().survivors());
    // The moves of the kept object and of its child remain. The tween without a target belongs to
    // no surviving object, so it ends along with the other one.
    EXPECT_EQ(Tweens::Count(), 2u);
    Step(60);
    EXPECT_EQ(kept->transform().position(), Vec3(1, 0, 0));
    EXPECT_EQ(child->transform().localPosition(), Vec3(2, 0, 0)) << "a child is kept with its parent";
    EXPECT_LT(other->transform().position().x, 3.0f);
    EXPECT_LT(untargeted, 1.0f);
}

TEST_F(TweenTest, KillAllCompletingFiresEachCompletionOnce) {
    float a = 0, b = 0;
    std::vector<std::string> fired;
    FloatTo(a, 1, 1).OnComplete([&] {
        fired.push_back("a");
        // Called while the outer KillAll is still going through the tweens, so b must fire just
        // once, whichever of the two calls ends it.
        Tweens::KillAll(true);  // re-entrant: finds a already complete
    });
    FloatTo(b, 2, 1).OnComplete([&] { fired.push_back("b"); });
    Step(2);
    Tweens::KillAll(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(TweenTest, DelayedCallRunsOnItsClock) {
    int64_t gameAt = -1, realAt = -1;
    Tweens::DelayedCall(0.25f, [&] { gameAt = Frame(); });
    Tweens::DelayedCall(0.5f, [&] { realAt = Frame(); }).SetUpdate(true);
    // Both calls land on frame 30 for different reasons: 0.5 s on the real clock, and 0.25 s on a
    // game clock at half speed.
    world().setTimeScale(0.5f);
    Step(40);
    EXPECT_EQ(realAt, 30);
    EXPECT_EQ(gameAt, 30);  // 0.25 s of game time at half speed
}


// Ended tweens are kept and made anew for the next one of their kind: nothing of a run may carry over.
TEST_F(TweenTest, AnEndedTweenMadeAnewKeepsNothingOfItsLastRun) {
    GameObject* oldTarget = Make("OldTarget");
    float a = 0;
    int oldUpdates = 0, oldCompletions = 0;
    const Tween* spent = nullptr;
    {
        // Gives every setting a value other than its default, so that anything carried over would
        // change how the next tween behaves.
        TweenHandle old = FloatTo(a, 5, 0.1f)
                              .SetDelay(0.2f)
                              .SetLoops(2, LoopType::Yoyo)
                              .SetUpdate(true)
                              .SetTarget(oldTarget)
                              .OnUpdate([&] { ++oldUpdates; })
                              .OnComplete([&] { ++oldCompletions; });
        // Kept only to compare addresses. The handle itself goes away with the block, which frees
        // the tween for reuse.
        spent = old.tween().get();
    }
    // The delay of 0.2 s and two loops of 0.1 s take 24 frames, so the old run is over by now.
    Step(30);
    ASSERT_EQ(oldCompletions, 1);
    const int updatesBefore = oldUpdates;

    float b = 0;
    int64_t completedAt = -1;
    TweenHandle fresh = Tweens::To<float>([&b] { return b; }, [&b](float v) { b = v; }, 1.0f, 0.5f)
                            .OnComplete([&] { completedAt = Frame(); });
    ASSERT_EQ(fresh.tween().get(), spent);
    // If the old target were still attached, destroying it would end the new tween.
    GameObject::DestroyImmediate(oldTarget);  // not this tween's target any more
    world().setTimeScale(0.5f);               // and it runs on the game clock
    const int64_t start = Frame();
    Step(30);
    // No delay, the default ease: a quarter of a second of game time is half way, out-quad.
    EXPECT_NEAR(b, 0.75f, 1e-4);
    Step(30);
    // Half a second at half speed is 60 frames; a leftover delay, second loop or real clock would
    // shift this.
    EXPECT_EQ(completedAt, start + 60);  // one loop
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);  // the old setter is gone...
    EXPECT_EQ(oldUpdates, updatesBefore);  // ...and so are its callbacks
    EXPECT_EQ(oldCompletions, 1);
}

TEST_F(TweenTest, AnEndedTweenAHandleStillHoldsIsNotMadeAnew) {
    float a = 0, b = 0;
    TweenHandle held = FloatTo(a, 1, 0.1f);
    Step(10);
    ASSERT_TRUE(held.IsComplete());
    TweenHandle next = FloatTo(b, 1, 0.1f);
    // Sharing the object would make the held handle report the state of a tween it never started.
    EXPECT_NE(next.tween(), held.tween());
    EXPECT_TRUE(held.IsComplete());
    Step(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace platform
