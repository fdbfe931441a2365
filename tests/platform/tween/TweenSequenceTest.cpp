/*
 * Checks sequences, which place tweens, gaps and callbacks on one timeline and play them together.
 * Once a tween is a member, its sequence drives it, and ending the one ends the other. The first
 * tests check placement and timing by stepping frames of 1/60 s. The later ones end, restart or
 * destroy things from inside callbacks, where the sequence is still in the middle of its update.
 * The last ones check which members are refused and that a reused sequence starts out empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

class TweenSequenceTest : public testing::WorldFixture {
protected:
    int64_t Frame() { return world().frameCount(); }
    // The accessors hold a reference, so the value must outlive the tween. The linear ease makes
    // the expected value simply the share of the duration that has passed.
    TweenHandle FloatTo(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenSequenceTest, AppendJoinAndInsertPlaceMembersOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    int64_t completedAt = -1;
    auto seq = Tweens::NewSequence()
                   .Append(FloatTo(a, 1, 0.5f))         // [0, 0.5]
                   .Join(FloatTo(b, 1, 0.25f))          // [0, 0.25], alongside a
                   .Append(FloatTo(c, 1, 0.5f))         // [0.5, 1.0], after everything so far
                   .Insert(0.25f, FloatTo(d, 1, 0.25f))  // [0.25, 0.5]
                   .OnComplete([&] { completedAt = Frame(); });
    // The length is the latest end of any member, which is c at 1.0; the joined and inserted parts
    // add nothing.
    EXPECT_FLOAT_EQ(seq.duration(), 1.0f);

    struct Sample {
        int frame;
        float a, b, c, d;
    };
    // Frame 24 is 0.4 s: a is at 0.4 / 0.5 = 0.8, b is done, c has not begun, and d is at (0.4 -
    // 0.25) / 0.25 = 0.6.
    const Sample samples[] = {
        {6, 0.2f, 0.4f, 0, 0}, {15, 0.5f, 1, 0, 0}, {24, 0.8f, 1, 0, 0.6f},
        {30, 1, 1, 0, 1},      {45, 1, 1, 0.5f, 1}, {60, 1, 1, 1, 1},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE("frame " + std::to_string(s.frame));
        // Steps by the difference to an absolute frame, so the samples must stay in ascending
        // order.
        Step(static_cast<int>(s.frame - Frame()));
        EXPECT_NEAR(a, s.a, 1e-4);
        EXPECT_NEAR(b, s.b, 1e-4);
        EXPECT_NEAR(c, s.c, 1e-4);
        EXPECT_NEAR(d, s.d, 1e-4);
    }
    EXPECT_EQ(completedAt, 60);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenSequenceTest, IntervalsAndCallbacksTakeTheirPlaces) {
    float a = 0, b = 0;
    std::vector<std::pair<std::string, int64_t>> fired;
    // The prepended gap comes last in the chain yet shifts everything placed before it. The early
    // callback moves from 0.05 to 0.15, which is frame 9, and the later one from 0.3 to 0.4, which
    // is frame 24.
    auto seq = Tweens::NewSequence()
                   .Append(FloatTo(a, 1, 0.2f))                                   // [0.1, 0.3] after the prepend
                   .AppendInterval(0.1f)                                          // until 0.4
                   .AppendCallback([&] { fired.emplace_back("after gap", Frame()); })  // 0.4
                   .Append(FloatTo(b, 1, 0.1f))                                   // [0.4, 0.5]
                   .InsertCallback(0.05f, [&] { fired.emplace_back("early", Frame()); })
                   .PrependInterval(0.1f)
                   .OnComplete([&] { fired.emplace_back("done", Frame()); });
    EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
    // Six frames are exactly the prepended 0.1 s, so a is only at its start and moves from the
    // next frame on.
    Step(6);
    EXPECT_NEAR(a, 0, 1e-5);
    Step(1);
    EXPECT_GT(a, 0);
    Step(29);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    const std::vector<std::pair<std::string, int64_t>> expected = {{"early", 9}, {"after gap", 24}, {"done", 30}};
    EXPECT_EQ(fired, expected);
}

TEST_F(TweenSequenceTest, PartsPassedInOneLongFrameFireInTimelineOrder) {
    std::vector<std::string> fired;
    float x = 0;
    // The parts are inserted in reverse order of time, so firing in insertion order would fail the
    // test. The tween has no length and must still complete in its place.
    Tweens::NewSequence()
        .InsertCallback(0.3f, [&] { fired.push_back("0.3"); })
        .Insert(0.2f, FloatTo(x, 1, 0).OnComplete([&] { fired.push_back("0.2 tween"); }))
        .InsertCallback(0.1f, [&] { fired.push_back("0.1"); })
        .OnComplete([&] { fired.push_back("done"); });
    Step(1, 0.32f);  // one frame past all of them
    EXPECT_EQ(fired, (std::vector<std::string>{"0.1", "0.2 tween", "0.3", "done"}));
}

TEST_F(TweenSequenceTest, SequenceEaseShapesTheWholeTimeline) {
    float a = 0, b = 0;
    Tweens::NewSequence().Append(FloatTo(a, 1, 0.5f)).Append(FloatTo(b, 1, 0.5f)).SetEase(Ease::InOutSine);
    Step(15);  // 0.25 of the timeline: eased to 0.146, i.e. 0.146 s into it
    // The member lasts half a second, so its value is twice the eased time: 0.146 gives about
    // 0.29.
    EXPECT_NEAR(a, Evaluate(Ease::InOutSine, 0.25f) * 2, 1e-4);
    EXPECT_EQ(b, 0);
    Step(30);  // 0.75: eased to 0.854
    EXPECT_EQ(a, 1);
    // The second member begins at 0.5, so at an eased time of 0.854 it has run for 0.354 s and
    // stands near 0.71.
    EXPECT_NEAR(b, (Evaluate(Ease::InOutSine, 0.75f) - 0.5f) * 2, 1e-4);
    Step(15);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenSequenceTest, StartDelayAndMemberDelaysCountFromTheirStart) {
    float move = 0, scale = 1;
    int completions = 0;
    int64_t scaleStartedAt = -1;
    auto scaleTween = Tweens::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 0.0f, 0.35f)
                          .SetEase(Ease::Linear)
                          .SetDelay(0.35f)
                          .OnUpdate([&] {
                              // Keeps only the first frame in which the member updates, which is
                              // when its own delay is over.
                              if (scaleStartedAt < 0) scaleStartedAt = Frame();
                          });
    auto seq = Tweens::NewSequence()
                   .Insert(0.35f, FloatTo(move, 1, 0.35f))
                   .Insert(0.35f, scaleTween)
                   .SetDelay(0.25f)
                   .OnComplete([&] { ++completions; });
    // The last member ends at 0.35 for its place, 0.35 for its own delay and 0.35 for its run. The
    // sequence's delay of 0.25 is not counted.
    EXPECT_FLOAT_EQ(seq.duration(), 1.05f);
    Step(14);
    EXPECT_FALSE(seq.IsPlaying());
    Step(1);  // 0.25 s: the timeline starts
    EXPECT_TRUE(seq.IsPlaying());
    EXPECT_EQ(move, 0);
    Step(21);  // 0.6 s: 0.35 into the timeline, the move starts
    EXPECT_TRUE(seq.IsPlaying());
    EXPECT_NEAR(move, 0, 1e-4);
    // The scale tween is in the middle of its own delay here: it counts as active, but not as
    // playing.
    EXPECT_TRUE(scaleTween.IsActive());
    EXPECT_FALSE(scaleTween.IsPlaying());
    Step(21);  // 0.95 s: 0.70 into the timeline, the scale starts
    EXPECT_EQ(move, 1);
    // Frame 57 is 15 frames of sequence delay plus 42 frames, or 0.70 s, of timeline.
    EXPECT_EQ(scaleStartedAt, 57);
    EXPECT_NEAR(scale, 1, 1e-4);
    // Reaches frame 77, one short of the end at 1.3 s, which is frame 78.
    Step(20);
    EXPECT_EQ(completions, 0);
    Step(1);  // 1.3 s = 0.25 + 1.05
    EXPECT_EQ(scale, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, EmptyAndZeroLengthPartsCompleteAtTheirStart) {
    int64_t emptyDone = -1, delayedDone = -1, memberDone = -1;
    float x = 0;
    // With nothing on the timeline the sequence still completes, on the first step and not while
    // it is being built.
    Tweens::NewSequence().OnComplete([&] { emptyDone = Frame(); });
    Tweens::NewSequence().SetDelay(0.1f).OnComplete([&] { delayedDone = Frame(); });
    Tweens::NewSequence()
        .AppendInterval(0.25f)
        .Append(FloatTo(x, 5, 0).OnComplete([&] { memberDone = Frame(); }))
        .AppendInterval(0.25f);
    Step(1);
    EXPECT_EQ(emptyDone, 1);
    EXPECT_EQ(delayedDone, -1);
    // Frame 14 is one short of the 0.25 s gap, so the zero-length member must not have written its
    // value yet.
    Step(13);
    EXPECT_EQ(delayedDone, 6);
    EXPECT_EQ(x, 0);
    Step(1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(memberDone, 15);
}

TEST_F(TweenSequenceTest, KillingASequenceWithOrWithoutCompletingItsMembers) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        float a = 0, b = 0;
        std::vector<std::string> fired;
        // The handle is kept so that the member can be killed directly further down.
        auto first = FloatTo(a, 1, 0.5f).OnComplete([&] { fired.push_back("a"); });
        auto seq = Tweens::NewSequence()
                       .Append(first)
                       .AppendCallback([&] { fired.push_back("callback"); })
                       .Append(FloatTo(b, 2, 0.5f).OnComplete([&] { fired.push_back("b"); }))
                       .OnComplete([&] { fired.push_back("sequence"); });
        Step(10);
        // A member is controlled through its sequence: killing it kills the sequence.
        first.Kill(complete);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(seq.IsComplete(), complete);
        // Steps far past the end, so that anything still scheduled would have time to fire.
        Step(60);
        if (complete) {
            // Completing runs everything left in timeline order, the plain callback included, and
            // the sequence itself comes last.
            EXPECT_EQ(fired, (std::vector<std::string>{"a", "callback", "b", "sequence"}));
            EXPECT_EQ(a, 1);
            EXPECT_EQ(b, 2);
        } else {
            EXPECT_TRUE(fired.empty());
            EXPECT_LT(a, 1);
            EXPECT_EQ(b, 0);
        }
    }
}

TEST_F(TweenSequenceTest, CompletionThatKillsAndRestartsItsOwnSequence) {
    // A slide that, when done, stops "the previous slide" (itself) and starts the next one.
    float x = 0;
    int completions = 0;
    // Lives outside the callback and is captured by reference, so that each round kills whichever
    // slide is current. In the first round the handle is empty and the kill does nothing.
    Sequence slide;
    std::function<void()> checkMove = [&] {
        slide.Kill();
        if (completions >= 3) return;
        // The assignment replaces the handle of the sequence whose completion is still running, so
        // that sequence must stay valid until the callback returns. Each slide goes one further
        // than the last: 1, 2, then 3.
        slide = Tweens::NewSequence().Append(FloatTo(x, x + 1, 0.1f)).OnComplete([&] {
            ++completions;
            checkMove();
        });
    };
    checkMove();
    Step(40);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(x, 3);
    // No ended slide may stay behind in the manager.
    EXPECT_EQ(world().tweens().count(), 0u);
}

TEST_F(TweenSequenceTest, KillByTargetInsideTheTargetsOwnCompletion) {
    GameObject* passenger = Make("Passenger");
    int walkDone = 0, spinDone = 0, seqDone = 0;
    float spin = 0;
    TweenHandle seat;
    // A tween on a plain value knows no object, so SetTarget ties it to the passenger. The
    // sequence below is found through its member instead.
    auto spinTween = Tweens::To<float>([&] { return spin; }, [&](float v) { spin = v; }, 360.0f, 2)
                         .SetTarget(passenger)
                         .OnComplete([&] { ++spinDone; });
    auto seq = Tweens::NewSequence()
                   .Append(Tweens::LocalMoveY(passenger->transform(), 1, 1))
                   .OnComplete([&] { ++seqDone; });
    Tweens::Move(passenger->transform(), {1, 0, 0}, 0.5f).OnComplete([&] {
        ++walkDone;
        EXPECT_EQ(Tweens::Kill(passenger), 2);  // the spin and the sequence; this walk is already done
        // Made after the kill but in the same callback, so the kill must not reach it.
        seat = Tweens::Jump(passenger->transform(), {2, 0, 0}, 1, 1, 0.15f);
    });
    Step(30);
    EXPECT_EQ(walkDone, 1);
    EXPECT_FALSE(spinTween.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(seat.IsActive());
    Step(30);
    EXPECT_EQ(walkDone, 1);
    EXPECT_EQ(spinDone, 0);
    EXPECT_EQ(seqDone, 0);
    // The unfinished vertical move had lifted the passenger, so an exact y of 0 shows that the
    // jump alone set the final position.
    EXPECT_EQ(passenger->transform().position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenSequenceTest, MemberCallbacksEndingTheSequenceMidTimeline) {
    struct Case {
        const char* name;
        bool complete;
    };
    for (const Case& c : {Case{"kill", false}, Case{"kill completing", true}}) {
        SCOPED_TRACE(c.name);
        float a = 0, b = 0;
        int seqDone = 0, bDone = 0;
        // Declared first because the member's callback refers to it while the sequence is still
        // being built.
        Sequence seq;
        seq = Tweens::NewSequence()
                  .Append(FloatTo(a, 1, 0.1f).OnComplete([&] { seq.Kill(c.complete); }))
                  .Append(FloatTo(b, 1, 0.1f).OnComplete([&] { ++bDone; }))
                  .OnComplete([&] { ++seqDone; });
        Step(30);
        EXPECT_EQ(a, 1);
        // A plain kill stops b before it has begun, while a completing one carries it to its end
        // and fires both remaining callbacks.
        EXPECT_EQ(b, c.complete ? 1 : 0);
        EXPECT_EQ(bDone, c.complete ? 1 : 0);
        EXPECT_EQ(seqDone, c.complete ? 1 : 0);
        seq = Sequence{};
    }
}

TEST_F(TweenSequenceTest, DestroyedMemberTargetEndsTheSequenceWithoutTouchingIt) {
    GameObject* car = Make("Car");
    float lead = 0;
    int callbacks = 0, sequenceUpdates = 0;
    // The lead member frees the car mid-frame; the joined member must not touch it afterwards.
    auto seq = Tweens::NewSequence()
                   .Append(FloatTo(lead, 1, 1).OnUpdate([&] {
                       // The pointer is cleared along with the object, which keeps later updates
                       // from destroying it twice.
                       if (lead > 0.21f && car) {
                           GameObject::DestroyImmediate(car);
                           car = nullptr;
                       }
                   }))
                   .Join(Tweens::LocalJump(car->transform(), {0, 0, 3}, 0.5f, 1, 1).OnUpdate([&] { ++callbacks; }))
                   .OnUpdate([&] { ++sequenceUpdates; })
                   .OnComplete([&] { ++callbacks; });
    // After 12 frames lead is at 0.2, just under the limit; frame 13 brings it to about 0.217.
    Step(12);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(sequenceUpdates, 12);
    Step(1);  // lead passes 0.21: the car goes, and the sequence with it, in this very frame
    EXPECT_EQ(car, nullptr);
    EXPECT_FALSE(seq.IsActive());
    // The sequence's own update callback must not run in the frame that ended it.
    EXPECT_EQ(sequenceUpdates, 12);
    // The counter already holds the jump's updates from earlier frames, so only a further change
    // would be wrong.
    int before = callbacks;
    Step(60);
    EXPECT_EQ(callbacks, before);
}

TEST_F(TweenSequenceTest, MembersThatCannotJoinAreRefusedWithAWarning) {
    float a = 0, b = 0, c = 0;
    auto running = FloatTo(a, 1, 1);
    Step(1);
    // The tween has already run on its own for a frame, so it is turned away and the sequence
    // stays empty with length 0.
    auto seq = Tweens::NewSequence().Append(running);
    EXPECT_TRUE(log_.Contains("already ran", LogLevel::Warning));
    EXPECT_FLOAT_EQ(seq.duration(), 0);
    seq.Append(FloatTo(b, 1, 0.5f));
    auto other = Tweens::NewSequence().Append(seq);  // nested
    EXPECT_TRUE(other.IsActive());
    Step(1);
    // Cleared so that the next check sees only what the following append logs.
    log_.Clear();
    seq.Append(FloatTo(c, 1, 0.5f));
    EXPECT_TRUE(log_.Contains("already started", LogLevel::Warning));
    Step(60);
    EXPECT_EQ(a, 1);  // the refused tween kept running on its own
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);  // refused, so it ran on its own too
    EXPECT_TRUE(other.IsComplete());
}


TEST_F(TweenSequenceTest, AnEndedSequenceMadeAnewIsAnEmptyTimelineAgain) {
    float a = 0, b = 0;
    int oldCompletions = 0;
    // Used only to compare addresses, to tell whether the same object comes back; it is never
    // dereferenced.
    const Tween* spent = nullptr;
    {
        // The handle lives in an inner block because an ended tween can only be reused once no
        // handle holds it.
        auto old = Tweens::NewSequence()
                       .Append(FloatTo(a, 1, 0.25f))
                       .AppendInterval(0.25f)
                       .SetDelay(0.1f)
                       .OnComplete([&] { ++oldCompletions; });
        spent = old.tween().get();
    }
    // The old run takes 0.1 + 0.25 + 0.25 = 0.6 s, or 36 frames, so 40 are enough to end it.
    Step(40);
    ASSERT_EQ(oldCompletions, 1);
    // Reset so that a setter left over from the old member would show up as a change.
    a = 0;

    int64_t completedAt = -1;
    auto again = Tweens::NewSequence();
    ASSERT_EQ(again.tween().get(), spent);
    EXPECT_FLOAT_EQ(again.duration(), 0);
    // Its old member is a spare too, and comes back as this one.
    again.Append(FloatTo(b, 1, 0.25f)).OnComplete([&] { completedAt = Frame(); });
    EXPECT_FLOAT_EQ(again.duration(), 0.25f);
    const int64_t start = Frame();
    Step(20);
    // Fifteen frames are just the new member's 0.25 s, which leaves no room for the old delay or
    // gap.
    EXPECT_EQ(completedAt, start + 15);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(oldCompletions, 1);
}

}  // namespace
}  // namespace platform
