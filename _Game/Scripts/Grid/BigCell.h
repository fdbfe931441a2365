#pragma once
#include <vector>

#include "_Game/Scripts/Grid/CellBase.h"

namespace platform {
class GameObject;
}

namespace Game::Scripts::Grid {

/// A cell of the level grid: a rail cell, or a board cell that owns N x N small cells.
class BigCell : public CellBase {
public:
    bool IsObstacle() const override { return _isObstacle; }
    /// Stores node, refreshes the border decoration and, given children, replaces NodeChildren.
    void SetNote(platform::Int2 node, const std::vector<SmallCell*>* cells) override;
    /// Shows the decoration exactly where some neighbour is not a rail cell.
    void SetActivateVisual();

    platform::GameObject* ObjVisual() const;
    void SetObjVisual(platform::GameObject* visual);

private:
    platform::Ref<platform::GameObject> objVisual;
};

}  // namespace Game::Scripts::Grid
