#pragma once
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

/// An older shape of the step record, kept for authored data that still names it; nothing uses it.
struct InfoTutorial {
    int step = 0;
    std::vector<platform::Ref<platform::GameObject>> targetHighLight;
    platform::Ref<platform::Transform> targetPoint;

    InfoTutorial() = default;
    InfoTutorial(int step, platform::Transform* targetPoint,
                 std::vector<platform::Ref<platform::GameObject>> targetHighLight)
        : step(step), targetHighLight(std::move(targetHighLight)), targetPoint(targetPoint) {}
};
