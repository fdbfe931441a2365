#pragma once
#include "platform/core/Prefab.h"

namespace Game::Scripts::RuleController {

/// The tile template chosen in the level-editing tools; nothing reads it in play.
class RuleTileBrush {
public:
    inline static platform::Prefab tile;
};

}  // namespace Game::Scripts::RuleController
