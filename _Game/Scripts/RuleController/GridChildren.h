#pragma once
#include "_Game/Scripts/RuleController/GridBase.h"

namespace Game::Scripts::RuleController {

/// A child grid of a level, for the editing tools. It does not touch the current level.
class GridChildren : public GridBase {
public:
    bool enableEditingChildren = false;

    void SetEditing(bool /*editing*/) override {}
};

}  // namespace Game::Scripts::RuleController
