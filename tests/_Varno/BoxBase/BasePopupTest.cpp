/*
 * Checks how a popup opens, closes and animates a button into view. A helper assembles a popup
 * with a panel and a close button while it is inactive, and the tests drive it through Show and
 * button presses, stepping frames to move the tweens along. Two of them act inside the close
 * callback, where the order of hiding, notifying and destroying matters.
 */
#include "_Varno/BoxBase/BasePopup.h"

#include <vector>

#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;
using platform::testing::ExpectNear;
using Varno::BoxBase::BasePopup;

class BasePopupTest : public platform::testing::WorldFixture {
protected:
    /// A popup with a panel at scale 2 and a close button, authored before it wakes.
    BasePopup* MakePopup() {
        GameObject* root = Make("Popup");
        // Kept inactive so that the panel and the button are assigned before the component first
        // wakes, in Show.
        root->SetActive(false);
        panel_ = Make("Panel", &root->transform());
        // A scale other than one tells a return to the authored scale from a reset to one.
        panel_->transform().setLocalScale(Vec3(2, 2, 2));
        close_ = Make("Close", &panel_->transform())->AddComponent<platform::Button>();
        auto* popup = root->AddComponent<BasePopup>();
        popup->mainObj = &panel_->transform();
        popup->btnClose = close_;
        return popup;
    }

    GameObject* panel_ = nullptr;
    platform::Button* close_ = nullptr;
};

TEST_F(BasePopupTest, ShowPunchesOnRealTimeAndARepeatedShowRestartsFromTheRememberedScale) {
    BasePopup* popup = MakePopup();
    world().setTimeScale(0);  // the punch must not care about the game clock
    popup->Show();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // 6 frames are 0.1 s, inside the 0.3 s punch.
    Step(6);
    const Vec3 mid = panel_->transform().localScale();
    EXPECT_GT((mid - Vec3(2, 2, 2)).magnitude(), 1e-3f) << "the punch should be under way";

    // Shown again in mid-punch. If the current scale were taken as the base, the panel would end
    // up at a wrong size.
    popup->Show();
    ExpectNear(panel_->transform().localScale(), Vec3(2, 2, 2));
    Step(30);  // past 0.3 s
    ExpectNear(panel_->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(platform::Tweens::Count(), 0u) << "the first punch must have been stopped, not left running";
}

TEST_F(BasePopupTest, CloseButtonHidesBeforeTheCloseCallbackRuns) {
    BasePopup* popup = MakePopup();
    popup->Show();
    Step();
    std::vector<bool> seen;
    popup->CloseCallback.AddListener([&] {
        seen.push_back(popup->IsShow());
        seen.push_back(popup->gameObject().activeSelf());
    });
    close_->Press();
    // Exactly two entries also means that the callback ran once.
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(BasePopupTest, CloseCallbackMayDestroyThePopup) {
    BasePopup* popup = MakePopup();
    popup->Show();
    Step();
    // A Ref reads as empty once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> root(&popup->gameObject());
    popup->CloseCallback.AddListener([&] { GameObject::DestroyImmediate(root.get()); });
    // The close button goes with the popup while its click is being handled.
    close_->Press();
    EXPECT_FALSE(root);
    // One more frame, in which nothing may still reach for the destroyed popup.
    Step();
}

TEST_F(BasePopupTest, EffectObjectPopsAButtonInAndLetsItBeClickedOnlyAtTheEnd) {
    GameObject* o = Make("Next");
    o->SetActive(false);
    auto* btn = o->AddComponent<platform::Button>();
    int done = 0, clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    BasePopup::EffectObject(btn, [&] { ++done; });
    EXPECT_TRUE(o->activeSelf());
    ExpectNear(o->transform().localScale(), Vec3::zero());
    // 0.1 s of the 0.25 s pop, so the press below must be ignored.
    Step(6);
    btn->Press();
    EXPECT_EQ(clicks, 0) << "no clicks while it pops in";
    EXPECT_EQ(done, 0);
    Step(12);  // 18 frames: past 0.25 s
    ExpectNear(o->transform().localScale(), Vec3::one());
    EXPECT_TRUE(btn->interactable());
    EXPECT_EQ(done, 1);
    btn->Press();
    EXPECT_EQ(clicks, 1);

    // Without a callback it ends the same way.
    BasePopup::EffectObject(btn);
    Step(18);
    ExpectNear(o->transform().localScale(), Vec3::one());
    EXPECT_TRUE(btn->interactable());
}

}  // namespace
