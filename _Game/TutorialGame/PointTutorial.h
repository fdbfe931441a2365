#pragma once
#include "platform/core/Component.h"

namespace Game::TutorialGame {

/// Marks the tutorial's hand image.
class PointTutorial : public platform::Component {};

}  // namespace Game::TutorialGame
