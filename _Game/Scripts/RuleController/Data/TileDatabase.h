#pragma once
#include <vector>

#include "platform/core/Prefab.h"

namespace Game::Scripts::RuleController::Data {

/// The templates the level-editing tools paint with; nothing reads it in play.
class TileDatabase {
public:
    /// Template of an inner cell (a cell object).
    platform::Prefab cellInner;
    std::vector<platform::Prefab> tiles;
};

}  // namespace Game::Scripts::RuleController::Data
