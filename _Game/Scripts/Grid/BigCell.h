#pragma once
#include <vector>

#include "_Game/Scripts/Grid/CellBase.h"
#include "_Game/Scripts/MoveDirection.h"

namespace platform {
class GameObject;
class Transform;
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

protected:
    /// Turns a cell's model (exits and portals) to face a side: world yaw -90° for Up, 90° for
    /// Down, 180° for Left, 0° for Right. No model, nothing.
    static void TurnModelToFace(platform::Transform* model, MoveDirection side);

private:
    platform::Ref<platform::GameObject> objVisual;
};

}  // namespace Game::Scripts::Grid
