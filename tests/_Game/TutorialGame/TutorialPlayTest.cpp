#include "_Game/TutorialGame/TutorialPlay.h"

#include <gtest/gtest.h>

#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

namespace Game::TutorialGame {
namespace {

using namespace platform;

/// A top-down camera showing 96 pixels per world unit on the default 1080 × 1920 screen, a canvas
/// with the hand, and the hint between a start at world (-2, 0, -3) and a target at (2, 0, 3):
/// on the canvas, (-192, -288) and (192, 288).
class TutorialPlayTest : public platform::testing::WorldFixture {
protected:
    void Build(Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay) {
        GameObject* camObj = Make("Main Camera");
        camObj->setTag(Camera::kMainCameraTag);
        camObj->transform().SetPositionAndRotation(Vec3(0, 20, 0), Camera::TopDownRotation());
        camera_ = camObj->AddComponent<Camera>();
        camera_->setOrthographic(true);
        camera_->setOrthographicSize(10);

        canvas_ = Make("Canvas")->AddComponent<Canvas>();
        canvas_->setRenderMode(mode);
        canvas_->setWorldCamera(camera_);
        canvas_->setPlaneDistance(5);
        GameObject* handObj = Make("Hand", &canvas_->transform());
        hand_ = handObj->AddComponent<RectTransform>();
        handObj->SetActive(false);

        origin_ = &Make("Origin")->transform();
        origin_->setPosition(Vec3(-2, 0, -3));
        target_ = &Make("Target")->transform();
        target_->setPosition(Vec3(2, 0, 3));

        GameObject* hintObj = Make("Tutorial");
        hintObj->SetActive(false);
        hint_ = hintObj->AddComponent<TutorialPlay>();
        hint_->canvas = canvas_;
        hint_->objDrag = handObj->AddComponent<PointTutorial>();
        Canvas::ForceUpdateCanvases();
    }
    /// A new world for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }
    /// Real seconds at 60 frames a second.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    Vec2 HandAt() const { return hand_->anchoredPosition(); }
    bool HandShown() const { return hand_->gameObject().activeSelf(); }
    static void ExpectAt(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.5f);
        EXPECT_NEAR(actual.y, expected.y, 0.5f);
    }

    static constexpr Vec2 kOrigin{-192, -288};

    Camera* camera_ = nullptr;
    Canvas* canvas_ = nullptr;
    RectTransform* hand_ = nullptr;
    Transform* origin_ = nullptr;
    Transform* target_ = nullptr;
    TutorialPlay* hint_ = nullptr;
};

TEST_F(TutorialPlayTest, OneLoopPressesPausesDragsPausesAndStartsAgain) {
    // The press runs on the game clock, the pauses and the drag on the real one.
    struct Case {
        Canvas::RenderMode mode;
        float timeScale;
        float pressEnds;  // real seconds after Play
    };
    for (const Case& c : {Case{Canvas::RenderMode::ScreenSpaceOverlay, 1, 0.5f},
                          Case{Canvas::RenderMode::ScreenSpaceOverlay, 2, 0.25f},
                          Case{Canvas::RenderMode::ScreenSpaceCamera, 1, 0.5f}}) {
        SCOPED_TRACE(c.timeScale);
        Fresh();
        Build(c.mode);
        world().setTimeScale(c.timeScale);
        hint_->SetTransform(origin_, target_);
        EXPECT_TRUE(hint_->gameObject().activeSelf());
        hint_->Play();
        EXPECT_TRUE(HandShown());
        ExpectAt(HandAt(), kOrigin);

        Run(c.pressEnds * 0.5f);  // pressed down: flattening
        EXPECT_LT(hand_->transform().localScale().z, 0.3f);
        // The target moves before the drag: the hand goes where it is now.
        target_->setPosition(Vec3(4, 0, 0));
        Run(c.pressEnds * 0.5f + 0.1f);  // in the pause after the press
        platform::testing::ExpectNear(hand_->transform().localScale(), Vec3(0.8f, 0.8f, 0.8f), 0.02f);
        ExpectAt(HandAt(), kOrigin);

        Run(0.15f + 0.5f);  // about halfway through the drag
        EXPECT_GT(HandAt().x, kOrigin.x + 100);
        EXPECT_LT(HandAt().x, 384 - 100);
        Run(0.6f);  // in the pause after the drag
        ExpectAt(HandAt(), Vec2(384, 0));
        Run(0.25f);  // the next press has begun from the start
        EXPECT_TRUE(HandShown());
        ExpectAt(HandAt(), kOrigin);
        EXPECT_LT(hand_->transform().localScale().z, 0.8f);
    }
}

TEST_F(TutorialPlayTest, PlayNeedsAnOriginAndAHandAndTheDragNeedsATarget) {
    Build();
    hint_->SetTransform(nullptr, target_);
    hint_->Play();
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(Tweens::Count(), 0u);

    hint_->SetTransform(origin_, nullptr);
    hint_->Play();
    EXPECT_TRUE(HandShown());
    Run(3);
    ExpectAt(HandAt(), kOrigin);  // pressed, but with nowhere to go the loop ends there
    EXPECT_EQ(Tweens::Count(), 0u);

    hint_->objDrag = nullptr;
    hint_->SetTransform(origin_, target_);
    hint_->Play();
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TutorialPlayTest, StopEndsTheLoopAtTheOriginWhateverStepItIsIn) {
    // In the press, the pause after it, the drag, the pause after the drag.
    for (float stopAt : {0.2f, 0.6f, 1.2f, 1.85f}) {
        SCOPED_TRACE(stopAt);
        Fresh();
        Build();
        hint_->SetTransform(origin_, target_);
        hint_->Play();
        Run(stopAt);
        hint_->Stop();
        EXPECT_FALSE(HandShown());
        ExpectAt(HandAt(), kOrigin);
        Run(5);  // no pending pause brings it back
        EXPECT_FALSE(HandShown());
        ExpectAt(HandAt(), kOrigin);
        EXPECT_EQ(Tweens::Count(), 0u);
    }
}

TEST_F(TutorialPlayTest, TheHintDestroyedMidLoopLeavesNothingRunning) {
    Build();
    hint_->SetTransform(origin_, target_);
    hint_->Play();
    Run(0.6f);  // the pause's timer is pending
    GameObject::Destroy(&hint_->gameObject());
    Run(3);
    ExpectAt(HandAt(), kOrigin);
    EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
}  // namespace Game::TutorialGame
