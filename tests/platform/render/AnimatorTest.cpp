#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

class AnimatorTest : public testing::WorldFixture {
protected:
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
        int framesBefore;  // frames that stay short of the end
    } cases[] = {{1, 29}, {2, 14}, {0.5f, 59}};
    for (const Case& c : cases) {
        Animator* a = Car();
        a->setSpeed(c.speed);
        a->Play("Stabbed_Font");
        a->Update(0);
        AnimatorStateInfo info = a->GetCurrentStateInfo(0);
        EXPECT_TRUE(info.IsName("Stabbed_Font"));
        EXPECT_FLOAT_EQ(info.normalizedTime, 0);
        EXPECT_FLOAT_EQ(info.length, 0.5f);
        Step(c.framesBefore);
        EXPECT_LT(a->GetCurrentStateInfo(0).normalizedTime, 1) << "speed " << c.speed;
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
    a->Update(0.3f);  // + 1.5 passes
    info = a->GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-4f);
    EXPECT_EQ(info.loops, 2);
    a->setSpeed(-1);
    a->Update(0.4f);  // one pass back
    EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    EXPECT_EQ(a->GetCurrentStateInfo(0).loops, 1);
    a->setSpeed(1);
    // Playing it again starts over, even though it is the current state.
    a->Update(0.1f);
    a->Play("Spin");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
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
    a->Play("Idle", 3);
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << "one warning per unknown name";
    EXPECT_TRUE(log_.Contains("\"Come_Back\""));

    a->SetBool("Moving", true);
    EXPECT_TRUE(a->GetBool("Moving"));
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
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
    EXPECT_TRUE(a->GetBool("Moving"));

    Animator* empty = Make("Empty")->AddComponent<Animator>();
    EXPECT_FALSE(empty->GetCurrentStateInfo(0).IsName(""));
    EXPECT_EQ(empty->GetCurrentStateInfo(0).length, 0);
}

}  // namespace
}  // namespace platform
