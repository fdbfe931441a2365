#pragma once
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Controller {

/// One step of the step tutorial: what to highlight and what to point at.
struct InfoTutorial {
    int stepIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> targetHighLight;
    platform::Ref<platform::Transform> targetPoint;

    InfoTutorial() = default;
    InfoTutorial(int stepIndex, platform::Transform* targetPoint,
                 std::vector<platform::Ref<platform::GameObject>> targetHighLight)
        : stepIndex(stepIndex), targetHighLight(std::move(targetHighLight)), targetPoint(targetPoint) {}
};

}  // namespace Game::Scripts::Controller
