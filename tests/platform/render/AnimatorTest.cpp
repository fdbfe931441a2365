/*
 * Exercises the animator's clock, its looping and one-shot states, its parameters and the poses
 * its motions yield. The fixture builds an animator with three states and one bool, then a test
 * picks a state with Play and moves time either by whole world frames through Step or by a direct
 * Update with chosen seconds. Results are read back through GetCurrentStateInfo, GetBool and
 * CurrentPose, and complaints about bad names through the captured log.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

class AnimatorTest : public testing::WorldFixture {
protected:
    // Idle is added first, which makes it the default state. Spin loops in 0.4 s, while
    // Stabbed_Font runs once for 0.5 s.
    Animator* Car() {
        auto* a = Make("Car")->AddComponent<Animator>();
        a->AddState("Idle", 1.0f, true);
        a->AddState("Stabbed_Font", 0.5f, false);
        a->AddState("Spin", 0.4f, true);
        a->AddBool("Moving");
        return a;
    }
};

TEST_F(AnimatorTest, OneShotStateReachesOneAfterItsLengthAtEitherSpeed) {
    struct Case {
        float speed;
        // Frames last 1/60 s and the state lasts 0.5 s, so at speed 2 the 14 frames cover 28/60 =
        // 0.467 s of it, and at speed 0.5 the 59 frames cover 0.492 s.
        int framesBefore;  // frames that stay short of the end
    } cases[] = {{1, 29}, {2, 14}, {0.5f, 59}};
    for (const Case& c : cases) {
        Animator* a = Car();
        a->setSpeed(c.speed);
        a->Play("Stabbed_Font");
        // A zero update lets the state be read at its very start, before any frame has advanced
        // it.
        a->Update(0);
        AnimatorStateInfo info = a->GetCurrentStateInfo(0);
        EXPECT_TRUE(info.IsName("Stabbed_Font"));
        EXPECT_FLOAT_EQ(info.normalizedTime, 0);
        EXPECT_FLOAT_EQ(info.length, 0.5f);
        Step(c.framesBefore);
        EXPECT_LT(a->GetCurrentStateInfo(0).normalizedTime, 1) << "speed " << c.speed;
        // Now past the end at each speed: 31 frames give 0.517 s, 16 doubled give 0.533 s and 61
        // halved give 0.508 s. The time must stop at exactly 1, not overshoot.
        Step(2);
        EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 1) << "speed " << c.speed;
        Step(30);
        EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 1) << "a finished state holds";
        EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Stabbed_Font"));
    }
}

TEST_F(AnimatorTest, LoopingStateWrapsAndCountsPasses) {
    Animator* a = Car();
    a->Play("Spin");
    a->Update(0.5f);  // 1.25 passes
    AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
    EXPECT_EQ(info.loops, 1);
    a->setSpeed(2);
    // 0.3 s at speed 2 is 0.6 s of a 0.4 s state. Added to 1.25 that makes 2.75 passes, reported
    // as 2 loops and 0.75.
    a->Update(0.3f);  // + 1.5 passes
    info = a->GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-4f);
    EXPECT_EQ(info.loops, 2);
    a->setSpeed(-1);
    // Running backwards lowers the loop count too: 2.75 passes less one is 1.75.
    a->Update(0.4f);  // one pass back
    EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    EXPECT_EQ(a->GetCurrentStateInfo(0).loops, 1);
    a->setSpeed(1);
    // Playing it again starts over, even though it is the current state.
    a->Update(0.1f);
    a->Play("Spin");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
    // The clock stood at about 2 passes before Play, so the time alone could be close to 0 without
    // a restart; the loop count proves it.
    EXPECT_EQ(a->GetCurrentStateInfo(0).loops, 0);
}

TEST_F(AnimatorTest, StatesParametersAndBadNames) {
    Animator* a = Car();
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle")) << "the first state is the default";
    EXPECT_TRUE(a->HasState(0, "Stabbed_Font"));
    EXPECT_FALSE(a->HasState(0, "Come_Back"));
    EXPECT_FALSE(a->HasState(1, "Idle"));

    a->Play("Come_Back");
    a->Play("Come_Back");
    // A known state on a layer that does not exist is refused as well, and the current state stays
    // Idle.
    a->Play("Idle", 3);
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle"));
    // Three bad calls give two warnings, because the repeated Come_Back is reported once.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << "one warning per unknown name";
    EXPECT_TRUE(log_.Contains("\"Come_Back\""));

    a->SetBool("Moving", true);
    EXPECT_TRUE(a->GetBool("Moving"));
    // Setting an undeclared parameter does not create it; reading it afterwards still gives false.
    a->SetBool("IsMoving", true);
    EXPECT_FALSE(a->GetBool("IsMoving"));
    EXPECT_TRUE(log_.Contains("\"IsMoving\""));

    // Disabling returns to the default state with fresh parameters; time does not run meanwhile.
    a->Play("Stabbed_Font");
    a->SetEnabled(false);
    Step(10);
    a->SetEnabled(true);
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a->GetBool("Moving"));
    a->keepStateOnDisable = true;
    a->Play("Stabbed_Font");
    a->SetBool("Moving", true);
    a->gameObject().SetActive(false);
    Step(10);
    a->gameObject().SetActive(true);
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Stabbed_Font"));
    // Ten frames passed while the object was inactive, so a time of 0 shows that the kept state
    // was frozen rather than merely remembered.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
    EXPECT_TRUE(a->GetBool("Moving"));

    Animator* empty = Make("Empty")->AddComponent<Animator>();
    // Without states the info matches no name, not even the empty one.
    EXPECT_FALSE(empty->GetCurrentStateInfo(0).IsName(""));
    EXPECT_EQ(empty->GetCurrentStateInfo(0).length, 0);
}

TEST_F(AnimatorTest, AStatesMotionGivesThePoseAtItsNormalisedTime) {
    Animator* a = Make("Car")->AddComponent<Animator>();
    AnimatorMotion bump;
    bump.swing.offset = {-0.2f, 0, 0};
    bump.swing.scale = {0.8f, 1, 1};
    // The two parts of a motion differ: a swing peaks halfway and returns to nothing, while the
    // target in "to" is approached steadily and held. Halfway through Lean the turn is 5 of 10
    // degrees and the lift is its full 0.1.
    AnimatorMotion lean;
    lean.to.euler = {0, 0, 10};
    lean.swing.offset = {0, 0.1f, 0};
    a->AddState("Idle", 1, true);
    a->AddState("Bump", 0.4f, false, bump);
    a->AddState("Lean", 0.5f, false, lean);
    EXPECT_TRUE(a->CurrentPose().IsRest()) << "a state without motion";

    struct Case {
        const char* state;
        float seconds;
        Vec3 offset, euler, scale;
    } cases[] = {
        {"Bump", 0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {"Bump", 0.2f, {-0.2f, 0, 0}, {0, 0, 0}, {0.8f, 1, 1}},  // fullest halfway
        {"Bump", 0.4f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},          // back where it began
        {"Bump", 2, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},             // and stays
        {"Lean", 0.25f, {0, 0.1f, 0}, {0, 0, 5}, {1, 1, 1}},
        {"Lean", 3, {0, 0, 0}, {0, 0, 10}, {1, 1, 1}},  // a held end pose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " after " + std::to_string(c.seconds));
        // Play restarts the state, so each case's seconds count from its beginning and do not add
        // up across cases.
        a->Play(c.state);
        a->Update(c.seconds);
        AnimatorMotion::Pose p = a->CurrentPose();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((&p.offset.x)[i], (&c.offset.x)[i], 1e-5f);
            EXPECT_NEAR((&p.euler.x)[i], (&c.euler.x)[i], 1e-4f);
            EXPECT_NEAR((&p.scale.x)[i], (&c.scale.x)[i], 1e-5f);
        }
    }
    a->SetEnabled(false);
    EXPECT_TRUE(a->CurrentPose().IsRest()) << "no current state";
}

}  // namespace
}  // namespace platform
