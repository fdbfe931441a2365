/*
 * Tests the VHelper functions that need a live world: number tweens on labels, lining up
 * colliders, mapping a UI element to a world position, and playing an animator state with a
 * callback. Each test builds its objects with Make and calls the helper; the timed ones then
 * advance frames with Step and look at label text and callback counts. The second fixture adds a
 * ready-made Animator and a way to measure how many frames pass before a callback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "_Varno/Utilities/VHelper.h"
#include "platform/render/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/WorldFixture.h"

namespace Varno::Utilities {
namespace {

using platform::Vec3;

class VHelperSceneTest : public platform::testing::WorldFixture {};

TEST_F(VHelperSceneTest, TweenNumberCountsUpWithFormattedStepsThenCallsBack) {
    auto* canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* label = Make("Label", &canvas->transform());
    auto* text = label->AddComponent<platform::Text>();
    int callbacks = 0;
    std::vector<std::string> shown;
    // Half a second is about 30 frames of 1/60 s, so the 40 stepped below leave room for the tween
    // to finish.
    VHelper::TweenNumber(0, 2000, text, 0.5f, "$", [&] { ++callbacks; });
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // Recorded only when the text changes, so the size of shown counts steps of the display
        // and not frames.
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    }
    EXPECT_EQ(text->text(), "$2K");
    EXPECT_EQ(callbacks, 1);
    // It passed through intermediate formatted values, all with the prefix in front.
    EXPECT_GT(shown.size(), 5u);
    for (const auto& s : shown) EXPECT_EQ(s.rfind("$", 0), 0u) << s;
    // Looks for a value with a fraction and the suffix, such as $1.50K, which shows that the
    // running number gets the same compact format as the final one.
    EXPECT_TRUE(std::find_if(shown.begin(), shown.end(), [](const std::string& s) {
                    return s.find('.') != std::string::npos && s.back() == 'K';
                }) != shown.end());
}

TEST_F(VHelperSceneTest, TweenNumberStillCallsBackWhenTheLabelIsGone) {
    auto* canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* label = Make("Label", &canvas->transform());
    auto* text = label->AddComponent<platform::Text>();
    int callbacks = 0;
    VHelper::TweenNumber(10, 20, text, 0.2f, "", [&] { ++callbacks; });
    // The tween lasts about 12 frames, so two of them leave it under way when the label is
    // destroyed. The 30 that follow are more than enough for the rest.
    Step(2);
    platform::GameObject::Destroy(label);
    Step(30);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(VHelperSceneTest, TweenNumberCanBeStoppedThroughItsSequence) {
    auto* canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* text = Make("Label", &canvas->transform())->AddComponent<platform::Text>();
    int callbacks = 0;
    platform::Sequence s = VHelper::TweenNumber(0, 100, text, 1.0f, "", [&] { ++callbacks; });
    Step(3);
    // Killed after 3 of about 60 frames. The 90 frames below run past the natural end, so a frozen
    // label and no callback show that Kill neither completes the tween nor lets it go on.
    s.Kill();
    const std::string frozen = text->text();
    Step(90);
    EXPECT_EQ(text->text(), frozen);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(VHelperSceneTest, AlignObjectsCentresSlotsOnZeroAndSkipsMissingEntries) {
    std::vector<platform::Ref<platform::Collider>> list;
    std::vector<platform::GameObject*> objects;
    for (float width : {1.0f, 2.0f, 3.0f}) {
        auto* o = Make("Box");
        // The alignment replaces x only; y and z have to come through unchanged.
        o->transform().setPosition({50, 2, -7});
        o->AddComponent<platform::BoxCollider>()->setSize({width, 1, 1});
        objects.push_back(o);
        list.push_back(o->GetComponent<platform::Collider>());
    }
    // A null entry in the middle and, below, a collider whose object is destroyed. Neither may
    // take up a slot, or the total width would grow and every centre would shift.
    list.insert(list.begin() + 1, nullptr);
    auto* gone = Make("Gone");
    list.push_back(gone->AddComponent<platform::BoxCollider>());
    platform::GameObject::DestroyImmediate(gone);

    VHelper::AlignObjects(list, 0.5f);
    // Slots of 1, 2 and 3 with 0.5 between: 7 wide, from -3.5 to 3.5.
    const float expected[] = {-3.0f, -1.0f, 2.0f};
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 p = objects[i]->transform().position();
        EXPECT_FLOAT_EQ(p.x, expected[i]) << i;
        EXPECT_EQ(p.y, 2);
        EXPECT_EQ(p.z, -7);
    }
    VHelper::AlignObjects({}, 1.0f);  // nothing to do
}

TEST_F(VHelperSceneTest, ConvertUIToWorldPositionLandsUnderTheElementAtTheTargetsDistance) {
    auto* camObject = Make("Camera");
    camObject->transform().setPosition({0, 20, 0});
    camObject->transform().setRotation(platform::Camera::TopDownRotation());
    auto* camera = camObject->AddComponent<platform::Camera>();
    auto* canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* ui = Make("Icon", &canvas->transform());
    auto* rect = ui->AddComponent<platform::RectTransform>();
    ui->transform().setPosition({300, 1500, 0});  // overlay: world x, y are screen pixels
    auto* target = Make("Target");
    target->transform().setPosition({1, 2, 3});

    for (bool ortho : {true, false}) {
        camera->setOrthographic(ortho);
        const Vec3 world = VHelper::ConvertUIToWorldPosition(target->transform(), *camera, *rect);
        // Projecting the result back through the same camera must give the icon's pixels, which
        // spares working out world coordinates by hand for each projection.
        const Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, 300, 1e-2) << ortho;
        EXPECT_NEAR(back.y, 1500, 1e-2) << ortho;
        // The depth is the straight-line distance from camera to target, sqrt(1 + 324 + 9) or
        // about 18.28, and not the height difference of 18.
        EXPECT_NEAR(back.z, Vec3::Distance({0, 20, 0}, {1, 2, 3}), 1e-3) << ortho;
    }
}

}  // namespace
}  // namespace Varno::Utilities

namespace Varno::Utilities {
namespace {

class SetAnimationTest : public platform::testing::WorldFixture {
protected:
    platform::Animator* MakeAnimator() {
        auto* anim = Make("Train")->AddComponent<platform::Animator>();
        anim->AddState("Idle", 1.0f, true);
        // Half a second is 30 frames at speed 1 and 15 at speed 2; the frame limits in the test
        // below rest on this length.
        anim->AddState("Jump", 0.5f);
        return anim;
    }
    /// Frames until the callback ran, or -1.
    int FramesUntil(const int& calls, int limit = 120) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (calls > 0) return frame;
        }
        return -1;
    }
};

TEST_F(SetAnimationTest, PlaysTheStateAndCallsBackOnceItHasRunItsLength) {
    struct Case {
        float speed;
        int minFrames, maxFrames;  // one frame first, then the length at that speed (1/60 s frames)
    };
    for (const Case& c : {Case{1.0f, 30, 32}, Case{2.0f, 15, 17}}) {
        auto* anim = MakeAnimator();
        int calls = 0;
        // The log is shared by both cases, so without clearing it the second would also count the
        // lines of the first.
        log_.Clear();
        VHelper::SetAnimation(anim, "Jump", c.speed, [&] { ++calls; });
        EXPECT_EQ(anim->GetCurrentStateInfo(0).name, "Jump");
        EXPECT_EQ(anim->speed(), c.speed);
        int errors = 0;
        // Counts Error lines whose text is exactly the state's name, each comparison adding 0 or
        // 1. A state that really plays logs the name twice, against once for an inactive animator.
        for (const auto& l : log_.lines()) errors += l.level == platform::LogLevel::Error && l.text == "Jump";
        EXPECT_EQ(errors, 2);
        const int frames = FramesUntil(calls);
        EXPECT_GE(frames, c.minFrames) << c.speed;
        EXPECT_LE(frames, c.maxFrames) << c.speed;
        // Another second of frames, in which a callback that repeated would push the count above
        // 1.
        Step(60);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SetAnimationTest, NeverCallsBackForAnInactiveMissingOrDestroyedAnimator) {
    auto* inactive = MakeAnimator();
    inactive->gameObject().SetActive(false);
    int calls = 0;
    log_.Clear();
    VHelper::SetAnimation(inactive, "Jump", 3.0f, [&] { ++calls; });
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 1);  // the name once: nothing was played
    EXPECT_EQ(inactive->speed(), 3.0f);                   // the speed is set all the same
    VHelper::SetAnimation(nullptr, "Jump", 1.0f, [&] { ++calls; });

    auto* doomed = MakeAnimator();
    VHelper::SetAnimation(doomed, "Jump", 1.0f, [&] { ++calls; });
    // Five frames into a state of 30, so the animator is destroyed during the wait for its end.
    Step(5);
    platform::GameObject::Destroy(&doomed->gameObject());

    auto* early = MakeAnimator();
    VHelper::SetAnimation(early, "Jump", 1.0f, [&] { ++calls; });
    platform::GameObject::Destroy(&early->gameObject());  // gone before the first frame's check
    // All the calls above share one counter, and 120 frames outlast the state's 30, so a callback
    // still pending would have shown up by now.
    Step(120);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Varno::Utilities
