/*
 * Checks two parts of the tutorial overlay. A highlight step gets its bounds by running the
 * modifier components on its own object one after another, and an orchestrator shows and hides the
 * objects of its steps. Both have to cope with objects that are destroyed while still on a list.
 */
#include <gtest/gtest.h>

#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/MultiTargetBoundsModifier.h"
#include "platform/services/ScaleBoundsModifier.h"
#include "platform/services/TutorialHighlightStep.h"
#include "platform/services/TutorialPointerStep.h"
#include "platform/services/TutorialStepOrchestrator.h"

namespace platform {
namespace {

using TutorialOverlayTest = testing::WorldFixture;

TEST_F(TutorialOverlayTest, HighlightBoundsRunTheModifiersInOrder) {
    GameObject* step = Make("Highlight");
    auto* highlight = step->AddComponent<TutorialHighlightStep>();
    highlight->RebuildPipeline();
    EXPECT_FALSE(highlight->HasResult());  // nothing gives bounds yet

    // Scaling before the targets are taken scales nothing; scaling after does.
    auto* early = step->AddComponent<ScaleBoundsModifier>();
    early->setScale(Vec3(10, 10, 10));
    auto* multi = step->AddComponent<MultiTargetBoundsModifier>();
    step->AddComponent<ScaleBoundsModifier>()->setScale(Vec3(2, 1, 1));

    GameObject* drawn = Make("Drawn");
    drawn->transform().setPosition(Vec3(1, 0, 1));
    GameObject* child = Make("Child", &drawn->transform());
    // The mesh sits at its parent's position, so it covers x 0 to 2, y -1 to 1 and z 0 to 2. With
    // the bare point at x = -3 the span is 5 wide, and doubling gives 10.
    child->AddComponent<MeshRenderer>()->setLocalBounds(Bounds(Vec3::zero(), Vec3(2, 2, 2)));
    child->SetActive(false);  // inactive parts still size the highlight
    GameObject* bare = Make("Bare");
    bare->transform().setPosition(Vec3(-3, 0, 0));
    GameObject* gone = Make("Gone");
    multi->setTargets({drawn, bare, gone});
    // The destroyed object stays on the target list, so the rebuild meets an entry with nothing
    // behind it.
    GameObject::DestroyImmediate(gone);

    highlight->RebuildPipeline();
    ASSERT_TRUE(highlight->HasResult());
    // x from -3 to 2 (widened twice about -0.5), y -1 to 1, z 0 to 2.
    testing::ExpectNear(highlight->highlightBounds().center, Vec3(-0.5f, 0, 1));
    testing::ExpectNear(highlight->highlightBounds().size(), Vec3(10, 2, 2));

    // Only the scale modifiers are left, and they have nothing to scale, so the rebuild has to
    // drop the earlier result too.
    multi->SetEnabled(false);
    highlight->RebuildPipeline();
    EXPECT_FALSE(highlight->HasResult());
}

/// Takes another step away when it is shown.
class GreedyStep : public TutorialPointerStep {
public:
    Ref<GameObject> victim;
    // Runs while the orchestrator is still working through its steps, which is the moment this
    // test is about.
    void OnEnable() override {
        if (victim) GameObject::DestroyImmediate(victim.get());
    }
};

TEST_F(TutorialOverlayTest, ActivationSurvivesAStepThatDestroysAnotherAsItShows) {
    GameObject* root = Make("Orchestrator");
    auto* orchestrator = root->AddComponent<TutorialStepOrchestrator>();
    GameObject* first = Make("First", &root->transform());
    // Deactivated before the step is added, so that OnEnable first runs when the orchestrator
    // shows it, by which time the victim is set.
    first->SetActive(false);
    auto* greedy = first->AddComponent<GreedyStep>();
    GameObject* second = Make("Second", &root->transform());
    second->SetActive(false);
    auto* victim = second->AddComponent<TutorialPointerStep>();
    greedy->victim = second;
    greedy->setTarget(&root->transform());
    orchestrator->setSteps({greedy, victim});

    orchestrator->ActivateOrchestration();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(greedy->HasResult());
    // The list keeps its length; the slot of the destroyed step just tests as empty.
    EXPECT_FALSE(orchestrator->steps()[1]);
    orchestrator->DeactivateOrchestration();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(orchestrator->IsOrchestrating());
}

}  // namespace
}  // namespace platform
