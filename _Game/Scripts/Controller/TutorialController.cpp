/*
 * Walks the overlay through the infoTutorials list, one entry for each StartTutorial call.
 * SetTarget passes an entry's objects to the highlight and pointer, then starts the orchestrator.
 * OnValidate fills the references to these parts; each is tested before use, so an absent one is
 * skipped.
 */
#include "_Game/Scripts/Controller/TutorialController.h"

#include "platform/services/MultiTargetBoundsModifier.h"
#include "platform/services/ScaleBoundsModifier.h"

namespace Game::Scripts::Controller {

void TutorialController::AddInfoTutorial(InfoTutorial info) { infoTutorials.push_back(std::move(info)); }

void TutorialController::StartTutorial() {
    // The counter starts at -1, so the first call shows entry 0. With two entries, the third call
    // reaches 2 and switches the overlay off.
    _stepTutorial += 1;
    if (_stepTutorial >= 0 && _stepTutorial < static_cast<int>(infoTutorials.size())) {
        SetTarget(infoTutorials[_stepTutorial]);
    } else if (auto* manager = tutorialManager.get()) {
        manager->SetOn(false);
    }
}

void TutorialController::SetTarget(const InfoTutorial& info) {
    if (auto* highlight = highlightBehavior.get()) {
        if (auto* multi = highlight->GetModifier<platform::MultiTargetBoundsModifier>()) {
            multi->setTargets(info.targetHighLight);
            highlight->RebuildPipeline();
        }
        if (auto* scale = highlight->GetModifier<platform::ScaleBoundsModifier>()) {
            // The step is known by identity: a copy of the first entry is another step.
            const bool first = !infoTutorials.empty() && &info == &infoTutorials.front();
            // The first step stretches the highlight by half along x, the others along z.
            scale->setScale(first ? platform::Vec3(1.5f, 1, 1) : platform::Vec3(1, 1, 1.5f));
        }
    }
    if (auto* pointer = tutorialPointStepBehavior.get()) {
        pointer->setTarget(info.targetPoint.get());
        pointer->RebuildPipeline();
    }
    // Comes last, so that the step is shown with its new targets already in place.
    if (auto* orchestrator = stepTutorialOrchestrator.get()) orchestrator->ActivateOrchestration();
}

void TutorialController::OnValidate() {
    auto& go = gameObject();
    tutorialManager = go.GetComponentInChildren<platform::TutorialOverlayManager>(true);
    stepTutorialOrchestrator = go.GetComponentInChildren<platform::TutorialStepOrchestrator>(true);
    highlightBehavior = go.GetComponentInChildren<platform::TutorialHighlightStep>(true);
    tutorialPointStepBehavior = go.GetComponentInChildren<platform::TutorialPointerStep>(true);
}

}  // namespace Game::Scripts::Controller
