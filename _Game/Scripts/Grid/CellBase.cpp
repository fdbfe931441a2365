#include "_Game/Scripts/Grid/CellBase.h"

#include <cmath>

namespace Game::Scripts::Grid {

void CellBase::SetNote(platform::Int2 node, const std::vector<SmallCell*>* /*cells*/) { currentNode = node; }

void CellBase::SetNeighbor(CellBase* up, CellBase* down, CellBase* right, CellBase* left) {
    neighbours.clear();
    cellRails.clear();
    // A pointer to a destroyed object cannot be handed in; a null one is an absent link.
    auto take = [this](CellBase* link, platform::Ref<CellBase>& slot) {
        if (!link) return;
        neighbours.emplace_back(link);
        slot = link;
    };
    take(up, nodeUp);
    take(down, nodeDown);
    take(left, nodeLeft);
    take(right, nodeRight);
    for (const auto& n : neighbours)
        if (n && n->isRail) cellRails.push_back(n);
}

int CellBase::NodeChildrenSize() const {
    if (nodeChildren.empty()) return 0;
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(nodeChildren.size()))));
}

}  // namespace Game::Scripts::Grid
