#pragma once
#include <vector>

#include "_Game/Scripts/Controller/InfoTutorial.h"
#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/services/TutorialHighlightStep.h"
#include "platform/services/TutorialOverlayManager.h"
#include "platform/services/TutorialPointerStep.h"
#include "platform/services/TutorialStepOrchestrator.h"

namespace Game::Scripts::Controller {

/// Drives the tutorial overlay step by step. Scene events call StartTutorial and AddInfoTutorial;
/// nothing in the game's code does.
class TutorialController : public Varno::Utilities::Singleton<TutorialController> {
public:
    const std::vector<InfoTutorial>& InfoTutorials() const { return infoTutorials; }
    void AddInfoTutorial(InfoTutorial info);
    /// The next step; past the last one the overlay is switched off.
    void StartTutorial();
    /// Aims the overlay's highlight and pointer at the step and shows it.
    void SetTarget(const InfoTutorial& info);
    int CurrentStep() const { return _stepTutorial; }

    /// Finds the overlay's parts among this object's children (the editor's job elsewhere).
    void OnValidate() override;

    std::vector<InfoTutorial> infoTutorials;
    platform::Ref<platform::TutorialOverlayManager> tutorialManager;
    platform::Ref<platform::TutorialStepOrchestrator> stepTutorialOrchestrator;
    platform::Ref<platform::TutorialHighlightStep> highlightBehavior;
    platform::Ref<platform::TutorialPointerStep> tutorialPointStepBehavior;

private:
    int _stepTutorial = -1;
};

}  // namespace Game::Scripts::Controller
