#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts::Grid {

/// Marks a wooden box standing on a small cell: the cell is an obstacle for good.
class WoodenBox : public platform::Component {};

}  // namespace Game::Scripts::Grid
