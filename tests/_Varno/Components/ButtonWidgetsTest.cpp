/*
 * Runs small interface components on real objects in a stepped world and watches their side
 * effects: scale, click sounds, haptics, label text and rectangle size. Pointer and button events
 * are sent by hand, then frames are stepped so that tweens can finish. Objects whose components
 * depend on each other are assembled while inactive and switched on afterwards.
 */
#include <string>

#include "_Varno/AppFixture.h"
#include "_Varno/Components/ButtonBase.h"
#include "_Varno/Components/FixContentSizeFitter.h"
#include "_Varno/Components/LevelTextUI.h"
#include "_Varno/Components/UIButtonEffect.h"
#include "_Varno/Controller/MusicController.h"
#include "platform/ExpectVec.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::Haptics;
using platform::Vec3;
using platform::testing::ExpectNear;
using Varno::Scripts::Components::UIButtonEffect;

class ButtonWidgetsTest : public Varno::testing::AppFixture {
protected:
    /// A music controller with only the interface source, to hear clicks on.
    platform::AudioSource* MakeMusic() {
        GameObject* o = Make("MusicController");
        // Keeping the object inactive holds back the controller's creation hook until its
        // interface source has been assigned.
        o->SetActive(false);
        auto* ui = o->AddComponent<platform::AudioSource>();
        o->AddComponent<Varno::Controller::MusicController>()->soundUISource = ui;
        o->SetActive(true);
        return ui;
    }
    platform::PointerEventData press_;
};

// A missing button counts as clickable; only a button that is present and not interactable
// suppresses sound, buzz and squeeze together.
TEST_F(ButtonWidgetsTest, PressEffectPlaysOnlyForAButtonThatTakesClicks) {
    platform::AudioSource* clicks = MakeMusic();
    struct Case {
        const char* name;
        bool hasButton, interactable;
        bool felt;
    };
    const Case cases[] = {
        {"interactable button", true, true, true},
        {"non-interactable button", true, false, false},
        {"no button at all", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haptics::ClearRecord();
        // The source's counter keeps growing across the cases, so each case compares against its
        // own starting count, while the haptic record is simply cleared.
        const uint64_t clicksBefore = clicks->oneShotCount();
        GameObject* o = Make(c.name);
        // A starting scale other than one shows that the squeeze is relative: 2 × 0.9 gives 1.8,
        // and release must return to 2, not to 1.
        o->transform().setLocalScale(Vec3(2, 2, 2));
        if (c.hasButton) o->AddComponent<platform::Button>()->setInteractable(c.interactable);
        auto* effect = o->AddComponent<UIButtonEffect>();
        world().setTimeScale(0);  // the squeeze runs on real time

        effect->OnPointerDown(press_);
        Step(8);
        EXPECT_EQ(clicks->oneShotCount() - clicksBefore, c.felt ? 1u : 0u);
        EXPECT_EQ(Haptics::Played().size(), c.felt ? 1u : 0u);
        if (c.felt) {
            EXPECT_EQ(Haptics::Played()[0], platform::HapticPreset::LightImpact);
        }
        ExpectNear(o->transform().localScale(), c.felt ? Vec3(1.8f, 1.8f, 1.8f) : Vec3(2, 2, 2));
        effect->OnPointerUp(press_);
        Step(8);
        ExpectNear(o->transform().localScale(), Vec3(2, 2, 2));
        // Restores normal time, since the world is shared by the remaining cases.
        world().setTimeScale(1);
    }
}

// No music source is made here, so the press must cope without one. From the default scale of 1
// the squeeze ends at 0.9.
TEST_F(ButtonWidgetsTest, PressEffectWithoutAMusicControllerStillSqueezesAndBuzzes) {
    GameObject* o = Make("Button");
    o->AddComponent<platform::Button>();
    auto* effect = o->AddComponent<UIButtonEffect>();
    effect->OnPointerDown(press_);
    Step(8);
    EXPECT_EQ(Haptics::Played().size(), 1u);
    ExpectNear(o->transform().localScale(), Vec3(0.9f, 0.9f, 0.9f));
    // The pointer is never released, so the object goes while still pressed; the extra frames
    // would expose a tween that kept using its transform.
    GameObject::Destroy(o);  // mid-squeeze: its tweens go with it
    Step(3);
}

TEST_F(ButtonWidgetsTest, ButtonBaseRaisesItsClickOnlyWhileActive) {
    GameObject* o = Make("Reload");
    o->SetActive(false);
    auto* button = o->AddComponent<platform::Button>();
    o->AddComponent<UIButtonEffect>();
    auto* base = o->AddComponent<Varno::Components::ButtonBase>();
    // Activation comes after all three components are in place, so the base can find the button
    // beside it.
    o->SetActive(true);
    EXPECT_EQ(base->Btn(), button) << "found on the object";
    int clicks = 0;
    base->OnHandleClick.AddListener([&] { ++clicks; });
    button->Press();
    EXPECT_EQ(clicks, 1);
    // The listener stays attached while the button is switched off: the count holds at 1 and moves
    // to 2 once it is active again, without a second registration.
    base->SetActiveButton(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
    base->SetActiveButton(true);
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWidgetsTest, LevelLabelShowsTheCurrentLevel) {
    User().SetCurrentLevel(12);
    GameObject* o = Make("LevelText");
    // The text sits on a child, so the component has to look below its own object to find it.
    auto* text = Make("Label", &o->transform())->AddComponent<platform::Text>();
    o->AddComponent<Varno::Components::LevelTextUI>();
    Step();
    EXPECT_EQ(text->text(), "Level 12");
}

TEST_F(ButtonWidgetsTest, FixContentSizeAppliesOnlyTheAxesFittedToTheirPreferredSize) {
    GameObject* o = Make("Badge");
    auto* text = o->AddComponent<platform::Text>();
    text->setFontSize(20);
    text->setText("12345");  // 5 × 10 wide, 24 high
    auto* fitter = o->AddComponent<platform::ContentSizeFitter>();
    fitter->setHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* fix = o->AddComponent<Varno::Components::FixContentSizeFitter>();
    auto& rect = *o->GetComponent<platform::RectTransform>();
    // Both sides start at 10, which differs from the preferred 50 by 24. Only the horizontal fit
    // was set, so the width becomes 50 while the height must stay 10.
    rect.SetSize(10, 10);
    fix->FixContentSize();
    EXPECT_FLOAT_EQ(rect.size().x, 50);
    EXPECT_FLOAT_EQ(rect.size().y, 10);
}

}  // namespace
