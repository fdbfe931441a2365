/*
 * Switches the listed steps on or off together, rebuilding each one after its object becomes
 * active.
 */
#include "platform/services/TutorialStepOrchestrator.h"

#include "platform/core/GameObject.h"

namespace platform {

void TutorialStepOrchestrator::ActivateOrchestration() {
    gameObject().SetActive(true);
    orchestrating_ = true;
    // Walks a copy, because an activation hook may call setSteps and replace the list during the
    // loop. Steps that are gone are skipped.
    for (const auto& ref : std::vector<Ref<TutorialStep>>(steps_)) {
        TutorialStep* step = ref.get();
        if (!step) continue;
        step->gameObject().SetActive(true);
        // Activation hooks may have taken the step away.
        if ((step = ref.get())) step->RebuildPipeline();
    }
}

void TutorialStepOrchestrator::DeactivateOrchestration() {
    orchestrating_ = false;
    for (const auto& ref : std::vector<Ref<TutorialStep>>(steps_))
        if (TutorialStep* step = ref.get()) step->gameObject().SetActive(false);
}

}  // namespace platform
