#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Component {

/// A target marker: an object, an icon placed on it and a score label.
struct TargetInfo {
    platform::Ref<platform::GameObject> objTarget;
    platform::Ref<platform::Transform> posIcon;
    platform::Ref<platform::TextBase> txtTarget;
    bool isActive = false;

    /// Shows or hides the target and its icon, puts the icon on the target, writes the score.
    void SetActive(bool active, int score);
};

}  // namespace Game::Scripts::Component
