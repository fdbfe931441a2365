#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/TutorialStep.h"

namespace platform {

/// Shows the overlay's steps together. Activating the orchestration shows it and every step (objects
/// made active) and rebuilds each step's pipeline, so the steps show their latest targets.
class TutorialStepOrchestrator : public Component {
public:
    const std::vector<Ref<TutorialStep>>& steps() const { return steps_; }
    void setSteps(std::vector<Ref<TutorialStep>> steps) { steps_ = std::move(steps); }

    void ActivateOrchestration();
    /// Hides every step; the orchestration stays set up for the next activation.
    void DeactivateOrchestration();
    bool IsOrchestrating() const { return orchestrating_; }

private:
    std::vector<Ref<TutorialStep>> steps_;
    bool orchestrating_ = false;
};

}  // namespace platform
