/*
 * Drives the tutorial controller against a small hand-built overlay and checks where the highlight
 * and the pointer end up. SetUp() builds the hierarchy under a sleeping root, wakes it, then
 * queues two steps whose targets are boxes at known places. The tests then call StartTutorial()
 * repeatedly: one call moves on by one step, and the call that goes past the last step switches
 * the overlay off. Expected bounds are worked out from the box positions and the stretch the
 * controller puts on the scale modifier.
 */
#include "_Game/Scripts/Controller/TutorialController.h"

#include <gtest/gtest.h>

#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/MultiTargetBoundsModifier.h"
#include "platform/services/ScaleBoundsModifier.h"

namespace Game::Scripts::Controller {
namespace {



/// The controller with the overlay below it (manager → orchestrator → highlight and pointer
/// steps), and two steps: one highlighting two 2 × 2 × 2 boxes, one a single box.
using namespace platform;

class TutorialControllerTest : public platform::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameObject* root = Make("Tutorial");
        root->SetActive(false);  // authored: fill the references before it wakes
        controller_ = root->AddComponent<TutorialController>();
        // Set while the root still sleeps, like the references, so the setting is in place when
        // the controller wakes.
        controller_->setDontDestroyOnLoad(false);
        GameObject* manager = Make("Manager", &root->transform());
        manager->AddComponent<TutorialOverlayManager>();
        GameObject* orchestrator = Make("Orchestrator", &manager->transform());
        auto* orch = orchestrator->AddComponent<TutorialStepOrchestrator>();
        GameObject* highlight = Make("Highlight", &orchestrator->transform());
        auto* h = highlight->AddComponent<TutorialHighlightStep>();
        highlight->AddComponent<MultiTargetBoundsModifier>();
        scale_ = highlight->AddComponent<ScaleBoundsModifier>();
        GameObject* pointer = Make("Pointer", &orchestrator->transform());
        auto* p = pointer->AddComponent<TutorialPointerStep>();
        orch->setSteps({h, p});
        // Both steps begin switched off; the first test relies on this when it expects the
        // highlight to be active after StartTutorial().
        highlight->SetActive(false);
        pointer->SetActive(false);
        // The controller's references are not assigned by hand here, so the whole hierarchy has to
        // exist before this call. The first test asserts that they are set.
        controller_->OnValidate();
        root->SetActive(true);

        a_ = Box("A", Vec3(0, 0, 0));
        b_ = Box("B", Vec3(4, 0, 0));
        c_ = Box("C", Vec3(0, 0, 6));
        // The second argument is where the pointer goes, the list is what the highlight encloses.
        // For this step the pointer lands on A at (0, 0, 0), not on the middle of A and B at (2,
        // 0, 0).
        controller_->AddInfoTutorial(InfoTutorial(0, &a_->transform(), {a_, b_}));
        controller_->AddInfoTutorial(InfoTutorial(1, &c_->transform(), {c_}));
    }
    GameObject* Box(const std::string& name, Vec3 at) {
        GameObject* o = Make(name);
        o->transform().setPosition(at);
        o->AddComponent<MeshRenderer>()->setLocalBounds(Bounds(Vec3::zero(), Vec3(2, 2, 2)));
        return o;
    }
    // Dereferences without a check, so it may be used only once the controller is wired; the first
    // test asserts that before calling it.
    const TutorialHighlightStep& Highlight() const { return *controller_->highlightBehavior; }
    const TutorialPointerStep& Pointer() const { return *controller_->tutorialPointStepBehavior; }

    TutorialController* controller_ = nullptr;
    ScaleBoundsModifier* scale_ = nullptr;
    GameObject *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_F(TutorialControllerTest, EachStepAimsTheOverlayAndThePastTheLastSwitchesItOff) {
    ASSERT_TRUE(controller_->tutorialManager && controller_->stepTutorialOrchestrator &&
                controller_->highlightBehavior && controller_->tutorialPointStepBehavior);
    EXPECT_EQ(controller_->CurrentStep(), -1);

    controller_->StartTutorial();
    // Boxes from x -1 to 5 and z -1 to 1, widened 1.5 times along X for the first step.
    EXPECT_TRUE(Highlight().gameObject().activeInHierarchy());
    EXPECT_TRUE(Highlight().HasResult());
    platform::testing::ExpectNear(Highlight().highlightBounds().center, Vec3(2, 0, 0));
    platform::testing::ExpectNear(Highlight().highlightBounds().size(), Vec3(9, 2, 2));
    platform::testing::ExpectNear(Pointer().pointerPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(controller_->stepTutorialOrchestrator->IsOrchestrating());

    // A second call advances instead of restarting: box C spans z 5 to 7, and its depth of 2 times
    // 1.5 gives 3.
    controller_->StartTutorial();
    // Later steps stretch along Z instead.
    platform::testing::ExpectNear(Highlight().highlightBounds().center, Vec3(0, 0, 6));
    platform::testing::ExpectNear(Highlight().highlightBounds().size(), Vec3(2, 2, 3));
    platform::testing::ExpectNear(Pointer().pointerPosition(), Vec3(0, 0, 6));
    EXPECT_TRUE(controller_->tutorialManager->IsOn());

    controller_->StartTutorial();
    // The step number now equals the length of the list, which is what ends the tutorial.
    EXPECT_EQ(controller_->CurrentStep(), 2);
    EXPECT_FALSE(controller_->tutorialManager->IsOn());
    EXPECT_FALSE(Highlight().gameObject().activeInHierarchy());
}

TEST_F(TutorialControllerTest, AnEmptyStepListSwitchesTheOverlayOffAtOnce) {
    controller_->infoTutorials.clear();
    controller_->StartTutorial();
    EXPECT_FALSE(controller_->tutorialManager->IsOn());
}

TEST_F(TutorialControllerTest, TheFirstStepIsKnownByIdentityNotByValue) {
    // A separate object with the same content as the first step. It gets the Z stretch of a later
    // step, while the list's own element, passed by reference below, gets the X stretch.
    const InfoTutorial copy = controller_->InfoTutorials().front();
    controller_->SetTarget(copy);
    platform::testing::ExpectNear(scale_->scale(), Vec3(1, 1, 1.5f));
    controller_->SetTarget(controller_->InfoTutorials().front());
    platform::testing::ExpectNear(scale_->scale(), Vec3(1.5f, 1, 1));
}

TEST_F(TutorialControllerTest, AStepWhoseTargetsAreGoneShowsNothingAndDoesNotFail) {
    // Destroyed at once, with no frame in between, while the second step still refers to it. The
    // first call below shows A and B, so the second must also drop that earlier result.
    GameObject::DestroyImmediate(c_);
    controller_->StartTutorial();
    controller_->StartTutorial();
    EXPECT_FALSE(Highlight().HasResult());
    EXPECT_FALSE(Pointer().HasResult());
}

}  // namespace
}  // namespace Game::Scripts::Controller
