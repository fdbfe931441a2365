/*
 * Flattens a board's cell dictionary into parallel arrays that share one index, so neighbour steps
 * and walkability tests become array reads. Build fills the arrays, both lookup maps and the
 * neighbour table together. The exit and portal flag stays as it was at the last Build, while
 * Walkable asks the live cell each time whether something stands on it.
 */
#include "_Game/Scripts/Grid/BoardGraph.h"

#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellPortal.h"
#include "_Game/Scripts/Grid/SmallCell.h"

namespace Game::Scripts::Grid {

using platform::Int2;

void BoardGraph::Build(const OrderedMap<Int2, platform::Ref<SmallCell>>& cells) {
    pos_.clear();
    cells_.clear();
    neverWalk_.clear();
    next_.clear();
    index_.clear();
    cellIndex_.clear();
    for (const auto& [p, ref] : cells) {
        const int i = static_cast<int>(pos_.size());
        pos_.push_back(p);
        cells_.push_back(ref);
        index_.emplace(p, i);
        bool never = false;
        if (const SmallCell* cell = ref.get()) {
            // emplace leaves an existing key alone, so a cell entered twice keeps its lower index.
            cellIndex_.emplace(cell->instanceId(), i);
            const BigCell* parent = cell->ParentCell();
            never = dynamic_cast<const BigCellExit*>(parent) || dynamic_cast<const BigCellPortal*>(parent);
        }
        neverWalk_.push_back(never ? 1 : 0);
    }
    // Needs a second pass: a neighbour can come later in the dictionary, and it has an index only
    // once every position is entered.
    next_.resize(pos_.size());
    for (size_t i = 0; i < pos_.size(); ++i) {
        const Int2 p = pos_[i];
        const Int2 steps[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (int k = 0; k < 4; ++k) next_[i][static_cast<size_t>(k)] = IndexOf(steps[k]);
    }
    built_ = true;
}

int BoardGraph::IndexOf(Int2 p) const {
    auto it = index_.find(p);
    return it == index_.end() ? kNone : it->second;
}

int BoardGraph::IndexOfCell(const SmallCell* cell) const {
    if (!cell) return kNone;
    auto it = cellIndex_.find(cell->instanceId());
    return it == cellIndex_.end() ? kNone : it->second;
}

SmallCell* BoardGraph::CellAt(int i) const { return cells_[static_cast<size_t>(i)].get(); }

bool BoardGraph::Walkable(int i) const {
    const size_t k = static_cast<size_t>(i);
    if (neverWalk_[k]) return false;
    const SmallCell* cell = cells_[k].get();
    return cell && !cell->IsObstacle();
}

}  // namespace Game::Scripts::Grid
