#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts::Grid {

/// Base of the level's cells, as the level object finds them among its placed tiles.
/// Boards give it its contents; the level object only looks it up.
class CellBase : public platform::Component {};

}  // namespace Game::Scripts::Grid
