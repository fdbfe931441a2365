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
        return a.key > b.key;
    }
};

uint64_t KeyOf(int f, int h) {
    // Flipping the sign bit orders signed values as unsigned ones.
    return (uint64_t(uint32_t(f) ^ 0x80000000u) << 32) | (uint32_t(h) ^ 0x80000000u);
}

}  // namespace

inline int AStarPathfinding::SlotOf(Int2 cell) {
    if (cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y) return cell.y + cell.x * _size.y;
    return SlotOutside(cell);
}

int AStarPathfinding::SlotOutside(Int2 cell) {
    auto [it, added] = _outside.try_emplace(cell, static_cast<int>(_dense + _outside.size()));
    if (added) _slots.resize(_dense + _outside.size());
    return it->second;
}

Path AStarPathfinding::FindPath(Int2 start, Int2 end, const PathfindingCullingMask* cullingMask) {
    if (!IsWalkable(start, cullingMask) || !IsWalkable(end, cullingMask)) return Path{};

    _size = GridSize();
    _dense = _size.x > 0 && _size.y > 0 ? static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) : 0;
    if (_dense == 0) _size = {0, 0};
    _outside.clear();
    _open.clear();
    if (++_stamp >= 0x7fffffffu) {  // the marks would wrap: forget every old one
        _slots.clear();
        _stamp = 1;
    }
    _slots.resize(_dense);
    const uint32_t reached = 2 * _stamp, closed = reached + 1;

    int first = SlotOf(start);
    const int h0 = GetHeuristic(start, end);
    _slots[first] = {reached, 0, h0, -1, start};
    _open.push_back({KeyOf(h0, h0), 0, first});

    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), Later{});
        OpenEntry top = _open.back();
        _open.pop_back();
        // An entry left behind by a cheaper route found later, or a cell already closed.
        Slot& current = _slots[top.slot];
        if (current.mark == closed || top.g != current.g) continue;
        current.mark = closed;
        const Int2 cell = current.cell;
        if (cell == end) {
            // The parent chain from the goal back, summed in that order as RetracePath does.
            Path path;
            path.hasPath = true;
            for (int s = top.slot; s >= 0; s = _slots[s].parent) path.wayPoints.push_back(_slots[s].cell);
            for (size_t i = 1; i < path.wayPoints.size(); ++i) {
                const float dx = static_cast<float>(path.wayPoints[i - 1].x - path.wayPoints[i].x);
                const float dy = static_cast<float>(path.wayPoints[i - 1].y - path.wayPoints[i].y);
                path.pathDistance += std::sqrt(dx * dx + dy * dy);
            }
            std::reverse(path.wayPoints.begin(), path.wayPoints.end());
            return path;
        }
        _steps.clear();
        AppendSteps(cell, cullingMask, _steps);
        for (const Step& step : _steps) {
            int slot = SlotOf(step.cell);  // may grow the slots: index them afresh below
            Slot& next = _slots[slot];
            if (next.mark == closed) continue;
            int newG = top.g + step.cost;
            if (next.mark == reached) {
                if (newG >= next.g) continue;  // an equal route keeps the first parent
            } else {
                next.mark = reached;
                next.h = GetHeuristic(step.cell, end);
                next.cell = step.cell;
            }
            next.g = newG;
            next.parent = top.slot;
            _open.push_back({KeyOf(newG + next.h, next.h), newG, slot});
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
