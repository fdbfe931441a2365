#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"

#include <algorithm>
#include <cmath>

namespace QM::GridSystem::Pathfinding {

using platform::Int2;

namespace {
// Min-heap on F; among equal F the entry nearer the goal first, which keeps open grids from
// spreading over every cell of equal F.
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.f != b.f ? a.f > b.f : a.h > b.h;
    }
};
}  // namespace

int AStarPathfinding::SlotOf(Int2 cell, Int2 size) {
    size_t dense = size.x > 0 && size.y > 0 ? static_cast<size_t>(size.x) * static_cast<size_t>(size.y) : 0;
    size_t index;
    if (cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y) {
        index = static_cast<size_t>(cell.y) + static_cast<size_t>(cell.x) * static_cast<size_t>(size.y);
    } else {
        auto [it, added] = _outside.try_emplace(cell, static_cast<int>(dense + _outside.size()));
        index = static_cast<size_t>(it->second);
    }
    if (index >= _slots.size()) _slots.resize(std::max(index + 1, dense));
    Slot& slot = _slots[index];
    if (slot.stamp != _stamp) {
        slot = Slot{};
        slot.stamp = _stamp;
        slot.cell = cell;
    }
    return static_cast<int>(index);
}

Path AStarPathfinding::FindPath(Int2 start, Int2 end, const PathfindingCullingMask* cullingMask) {
    if (!IsWalkable(start, cullingMask) || !IsWalkable(end, cullingMask)) return Path{};

    Int2 size = GridSize();
    if (++_stamp == 0) {  // the stamp wrapped: forget every old slot
        _slots.clear();
        _stamp = 1;
    }
    _outside.clear();
    _open.clear();

    int first = SlotOf(start, size);
    _slots[first].h = GetHeuristic(start, end);
    _open.push_back({_slots[first].h, _slots[first].h, 0, first});

    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), Later{});
        OpenEntry top = _open.back();
        _open.pop_back();
        Slot& current = _slots[top.slot];
        // An entry left behind by a cheaper route found later, or a cell already closed.
        if (current.closed || top.g != current.g) continue;
        current.closed = true;
        Int2 cell = current.cell;
        int g = current.g;
        if (cell == end) {
            // Rebuild the winning chain as nodes, start first, so every parent outlives its child.
            std::vector<int> chain;
            for (int s = top.slot; s >= 0; s = _slots[s].parent) chain.push_back(s);
            std::vector<PathNode> nodes;
            nodes.reserve(chain.size());
            for (size_t i = chain.size(); i-- > 0;) {
                const Slot& s = _slots[chain[i]];
                nodes.emplace_back(s.cell, nodes.empty() ? nullptr : &nodes.back(), s.g, s.h);
            }
            return RetracePath(nodes.back());
        }
        for (Int2 n : GetNeighbors(cell)) {
            int index = SlotOf(n, size);  // may grow the slots: take no reference across it
            if (_slots[index].closed || !IsWalkable(n, cullingMask)) continue;
            int newG = g + GetMoveCost(cell, n);
            Slot& next = _slots[index];
            bool reached = next.parent >= 0 || index == first;
            if (reached) {
                if (newG >= next.g) continue;
            } else {
                next.h = GetHeuristic(n, end);
            }
            next.g = newG;
            next.parent = top.slot;
            _open.push_back({newG + next.h, next.h, newG, index});
            std::push_heap(_open.begin(), _open.end(), Later{});
        }
    }
    return Path{};
}

Path AStarPathfinding::RetracePath(const PathNode& endNode) const {
    Path path;
    path.hasPath = true;
    for (const PathNode* node = &endNode; node; node = node->Parent) {
        path.wayPoints.push_back(node->Position);
        if (const PathNode* parent = node->Parent) {
            float dx = static_cast<float>(node->Position.x - parent->Position.x);
            float dy = static_cast<float>(node->Position.y - parent->Position.y);
            path.pathDistance += std::sqrt(dx * dx + dy * dy);
        }
    }
    std::reverse(path.wayPoints.begin(), path.wayPoints.end());
    return path;
}

}  // namespace QM::GridSystem::Pathfinding
