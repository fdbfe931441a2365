#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts {

/// Marker next to the scene's train controller; it carries no behaviour.
class TrainMovement : public platform::Component {};

}  // namespace Game::Scripts
