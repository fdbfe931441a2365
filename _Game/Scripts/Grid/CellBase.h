#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::Grid {

class SmallCell;

/// A node of either grid: a big cell of the level grid (rail or board cell) or a small cell of a
/// board's fine grid. Links, neighbour lists and children are authored when the level is built;
/// nothing in play changes them.
class CellBase : public platform::Component {
public:
    // Overridable, in slot order.
    virtual bool IsObstacle() const = 0;
    /// Before the first frame; empty here.
    void Start() override {}
    /// Stores node as currentNode; a big cell also takes the children.
    virtual void SetNote(platform::Int2 node, const std::vector<SmallCell*>* cells);
    /// Takes the links in the order up, down, left, right: each present one is stored in its slot
    /// and listed in Neighbours; the rail ones also in CellRails. An absent link keeps its slot.
    virtual void SetNeighbor(CellBase* up, CellBase* down, CellBase* right, CellBase* left);

    void SetObstacle(bool isObstacle) { _isObstacle = isObstacle; }
    void SetRail(bool rail) { isRail = rail; }

    CellBase* NodeUp() const { return nodeUp.get(); }
    CellBase* NodeDown() const { return nodeDown.get(); }
    CellBase* NodeRight() const { return nodeRight.get(); }
    CellBase* NodeLeft() const { return nodeLeft.get(); }
    const std::vector<platform::Ref<SmallCell>>& NodeChildren() const { return nodeChildren; }
    const std::vector<platform::Ref<CellBase>>& Neighbours() const { return neighbours; }
    const std::vector<platform::Ref<CellBase>>& CellRails() const { return cellRails; }
    platform::Int2 NodeCurrent() const { return currentNode; }
    bool IsRail() const { return isRail; }
    /// N, the side of the block of small cells: the square root of the child count, rounded.
    int NodeChildrenSize() const;

protected:
    bool _isObstacle = false;
    bool isRail = false;
    platform::Int2 currentNode;
    platform::Ref<CellBase> nodeUp, nodeDown, nodeRight, nodeLeft;
    std::vector<platform::Ref<CellBase>> neighbours;
    std::vector<platform::Ref<CellBase>> cellRails;
    std::vector<platform::Ref<SmallCell>> nodeChildren;
};

}  // namespace Game::Scripts::Grid
