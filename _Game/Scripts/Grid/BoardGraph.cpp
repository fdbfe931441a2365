#include "_Game/Scripts/Grid/BoardGraph.h"

#include <algorithm>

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
            cellIndex_.emplace(cell->instanceId(), i);
            const BigCell* parent = cell->ParentCell();
            never = dynamic_cast<const BigCellExit*>(parent) || dynamic_cast<const BigCellPortal*>(parent);
        }
        neverWalk_.push_back(never ? 1 : 0);
    }
    next_.resize(pos_.size());
    for (size_t i = 0; i < pos_.size(); ++i) {
        const Int2 p = pos_[i];
        const Int2 steps[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (int k = 0; k < 4; ++k) next_[i][static_cast<size_t>(k)] = IndexOf(steps[k]);
    }
    came_.assign(pos_.size(), kNone);
    seen_.assign(pos_.size(), 0);
    target_.assign(pos_.size(), 0);
    queue_.reserve(pos_.size());
    stamp_ = 0;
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

void BoardGraph::Search(int start, const std::vector<int>& targets) {
    if (++stamp_ == 0) {
        // The stamp wrapped: forget every old mark once.
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(target_.begin(), target_.end(), 0);
        stamp_ = 1;
    }
    size_t pending = 0;
    for (int t : targets) {
        const size_t k = static_cast<size_t>(t);
        if (t != start && target_[k] != stamp_) {
            target_[k] = stamp_;
            ++pending;
        }
    }
    const bool stopEarly = !targets.empty();
    queue_.clear();
    queue_.push_back(start);
    seen_[static_cast<size_t>(start)] = stamp_;
    came_[static_cast<size_t>(start)] = kNone;
    if (stopEarly && pending == 0) return;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int c = queue_[head];
        for (int n : next_[static_cast<size_t>(c)]) {
            if (n == kNone) continue;
            const size_t k = static_cast<size_t>(n);
            if (seen_[k] == stamp_ || !Walkable(n)) continue;
            seen_[k] = stamp_;
            came_[k] = c;
            queue_.push_back(n);
            if (stopEarly && target_[k] == stamp_ && --pending == 0) return;
        }
    }
}

std::vector<int> BoardGraph::PathTo(int goal) const {
    std::vector<int> out;
    for (int c = goal; c != kNone; c = came_[static_cast<size_t>(c)]) out.push_back(c);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace Game::Scripts::Grid
