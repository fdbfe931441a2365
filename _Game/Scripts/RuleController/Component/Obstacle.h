#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts::RuleController::Component {

/// Marks the level's obstacle objects for the level-editing tools.
class Obstacle : public platform::Component {};

}  // namespace Game::Scripts::RuleController::Component
