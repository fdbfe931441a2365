/*
 * Checks that the popup controller warms up its popups at level start: each is activated once so
 * its Awake and Start run early, then put away again unless something has shown it meanwhile. The
 * tests build small play scenes with counting popups and a component that shows one of them before
 * the first frame. The order in which objects are created matters, because it decides whether that
 * component or the controller starts first. The warm-up spans frames, so tests of later behaviour
 * step past it before they act.
 */
#include "_Varno/Controller/PopupController.h"

#include <string>

#include "_Varno/BoxBase/BasePopup.h"
#include "_Varno/VarnoFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Varno::BoxBase::BasePopup;
using Varno::Controller::PopupController;

/// Counts its own hooks so the warm-up can be seen running them.
class ProbePopup : public BasePopup {
public:
    int awakes = 0, starts = 0;
    void Awake() override {
        // The base hook runs first, so the probe behaves as a real popup and merely adds a count.
        BasePopup::Awake();
        ++awakes;
    }
    void Start() override {
        BasePopup::Start();
        ++starts;
    }
};

/// Shows a popup before its first frame, as the level start shows the unlock popup.
class ShowAtStart : public platform::Component {
public:
    Ref<BasePopup> popup;
    // Start comes after the scene is built, so the field can be filled in after the component is
    // added.
    void Start() override {
        if (popup) popup->Show();
    }
};

// Refs, so a popup destroyed by mistake reads as null in the checks and not as a dangling pointer.
struct Popups {
    Ref<ProbePopup> active, inactive, shown;
};

class PopupControllerTest : public Varno::testing::VarnoFixture {
protected:
    /// A play scene: the controller with three popups under it (one authored inactive), and a
    /// component that shows the third before the first frame, made before or after the controller.
    Popups LoadPlayScene(bool showerFirst) {
        Popups out;
        // The flag becomes 1 or 0 in the name, which gives the two orders separate scenes, Play1
        // and Play0. The builder fills the result through a reference, while Load below is
        // running.
        Register("Play" + std::to_string(showerFirst), [&out, showerFirst](platform::Scene&) {
            GameObject* showerObj = showerFirst ? GameObject::Create("Level") : nullptr;
            GameObject* root = GameObject::Create("PopupController");
            auto* controller = root->AddComponent<PopupController>();
            // Lets the controller go with its scene, so the next play scene gets its own with its
            // own three popups.
            controller->setDontDestroyOnLoad(false);
            auto make = [root](const char* name, bool active) {
                GameObject* o = GameObject::Create(name, &root->transform());
                // Set before the popup component is added, so a popup authored inactive has not
                // woken when the warm-up reaches it.
                o->SetActive(active);
                return o->AddComponent<ProbePopup>();
            };
            out.active = make("Active", true);
            out.inactive = make("Inactive", false);
            out.shown = make("Unlock", false);
            if (!showerObj) showerObj = GameObject::Create("Level");
            showerObj->AddComponent<ShowAtStart>()->popup = out.shown.get();
        });
        Load("Play" + std::to_string(showerFirst));
        return out;
    }
};

TEST_F(PopupControllerTest, WarmUpWakesEveryPopupOnceThenPutsAwayOnlyThoseNotShown) {
    // Whichever runs first before the first frame, the popup shown meanwhile must stay up.
    for (bool showerFirst : {true, false}) {
        SCOPED_TRACE(showerFirst ? "shown before the warm-up starts" : "shown after the warm-up starts");
        Popups p = LoadPlayScene(showerFirst);
        ASSERT_NE(PopupController::Instance(), nullptr);
        // The inactive popups are counted too; they are found without having been woken by the
        // scene.
        EXPECT_EQ(PopupController::Instance()->popups().size(), 3u);
        Step(3);
        for (ProbePopup* popup : {p.active.get(), p.inactive.get(), p.shown.get()}) {
            ASSERT_NE(popup, nullptr);
            // A count of 1 on the popups authored inactive proves the warm-up activated them, and
            // that it did not do so twice.
            EXPECT_EQ(popup->awakes, 1) << popup->gameObject().name();
            EXPECT_EQ(popup->starts, 1) << popup->gameObject().name();
        }
        EXPECT_FALSE(p.active->gameObject().activeSelf());
        EXPECT_FALSE(p.inactive->gameObject().activeSelf());
        EXPECT_TRUE(p.shown->gameObject().activeSelf());
        EXPECT_TRUE(p.shown->IsShow());
    }
}

TEST_F(PopupControllerTest, ThePopupsWakeUnseenWhenTheControllerHasACanvas) {
    Ref<platform::Canvas> canvas;
    Ref<ProbePopup> shown, other;
    Register("PlayWithCanvas", [&](platform::Scene&) {
        GameObject* root = GameObject::Create("PopupController");
        // Inactive until the canvas, popups and controller are in place, so the controller wakes
        // to a complete tree.
        root->SetActive(false);
        canvas = root->AddComponent<platform::Canvas>();
        auto make = [root](const char* name) {
            GameObject* o = GameObject::Create(name, &root->transform());
            o->SetActive(false);
            return o->AddComponent<ProbePopup>();
        };
        other = make("Win");
        shown = make("Unlock");
        root->AddComponent<PopupController>()->setDontDestroyOnLoad(false);
        root->SetActive(true);
        GameObject::Create("Level")->AddComponent<ShowAtStart>()->popup = shown.get();
    });
    Load("PlayWithCanvas");
    Step();  // the warm-up frame: every popup up, none of it drawn or pressed
    EXPECT_TRUE(other->gameObject().activeSelf());
    EXPECT_FALSE(canvas->enabled());
    // The next frame ends the warm-up: the canvas is drawn again and the popup nobody asked for is
    // put away.
    Step();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_TRUE(shown->gameObject().activeSelf());
}

TEST_F(PopupControllerTest, HideAllPopupHidesEveryPopupUnderIt) {
    Popups p = LoadPlayScene(true);
    // Past the warm-up, which would otherwise still be putting popups away by itself.
    Step(2);
    // Now two popups are up and one is already hidden, so the call meets both states.
    p.active->Show();
    PopupController::Instance()->HideAllPopup();
    for (ProbePopup* popup : {p.active.get(), p.inactive.get(), p.shown.get()}) {
        EXPECT_FALSE(popup->IsShow()) << popup->gameObject().name();
        EXPECT_FALSE(popup->gameObject().activeSelf()) << popup->gameObject().name();
    }
}

TEST_F(PopupControllerTest, PopupFinishedWithNothingQueuedChangesNothing) {
    Popups p = LoadPlayScene(true);
    Step(2);
    // With an empty queue there is no next popup to open, and the one on screen must stay.
    PopupController::Instance()->PopupFinished();
    EXPECT_TRUE(p.shown->IsShow());
    EXPECT_FALSE(p.active->IsShow());
}

}  // namespace
