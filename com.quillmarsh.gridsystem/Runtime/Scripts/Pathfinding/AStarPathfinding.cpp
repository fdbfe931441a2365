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

int AStarPathfinding::SlotOf(Int2 cell) {
    if (cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y) return cell.y + cell.x * _size.y;
    auto [it, added] = _outside.try_emplace(cell, static_cast<int>(_dense + _outsideCells.size()));
    if (added) {
        _outsideCells.push_back(cell);
        size_t n = _dense + _outsideCells.size();
        _mark.resize(n, 0);
        _g.resize(n);
        _h.resize(n);
        _parent.resize(n);
    }
    return it->second;
}

Int2 AStarPathfinding::CellOf(int slot) const {
    if (static_cast<size_t>(slot) >= _dense) return _outsideCells[static_cast<size_t>(slot) - _dense];
    return {slot / _size.y, slot % _size.y};
}

Path AStarPathfinding::FindPath(Int2 start, Int2 end, const PathfindingCullingMask* cullingMask) {
    if (!IsWalkable(start, cullingMask) || !IsWalkable(end, cullingMask)) return Path{};

    _size = GridSize();
    _dense = _size.x > 0 && _size.y > 0 ? static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) : 0;
    if (_dense == 0) _size = {0, 0};
    _outside.clear();
    _outsideCells.clear();
    _open.clear();
    if (++_stamp >= 0x7fffffffu) {  // the marks would wrap: forget every old one
        _mark.clear();
        _stamp = 1;
    }
    _mark.resize(_dense, 0);
    _g.resize(_dense);
    _h.resize(_dense);
    _parent.resize(_dense);
    const uint32_t reached = 2 * _stamp, closed = reached + 1;

    int first = SlotOf(start);
    _mark[first] = reached;
    _g[first] = 0;
    _h[first] = GetHeuristic(start, end);
    _parent[first] = -1;
    _open.push_back({KeyOf(_h[first], _h[first]), 0, first});

    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), Later{});
        OpenEntry top = _open.back();
        _open.pop_back();
        // An entry left behind by a cheaper route found later, or a cell already closed.
        if (_mark[top.slot] == closed || top.g != _g[top.slot]) continue;
        _mark[top.slot] = closed;
        Int2 cell = CellOf(top.slot);
        if (cell == end) {
            // Rebuild the winning chain as nodes, start first, so every parent outlives its child.
            std::vector<int> chain;
            for (int s = top.slot; s >= 0; s = _parent[s]) chain.push_back(s);
            std::vector<PathNode> nodes;
            nodes.reserve(chain.size());
            for (size_t i = chain.size(); i-- > 0;)
                nodes.emplace_back(CellOf(chain[i]), nodes.empty() ? nullptr : &nodes.back(), _g[chain[i]],
                                   _h[chain[i]]);
            return RetracePath(nodes.back());
        }
        for (Int2 n : GetNeighbors(cell)) {
            int slot = SlotOf(n);
            uint32_t mark = _mark[slot];
            if (mark == closed || !IsWalkable(n, cullingMask)) continue;
            int newG = top.g + GetMoveCost(cell, n);
            if (mark == reached) {
                if (newG >= _g[slot]) continue;  // an equal route keeps the first parent
            } else {
                _mark[slot] = reached;
                _h[slot] = GetHeuristic(n, end);
            }
            _g[slot] = newG;
            _parent[slot] = top.slot;
            _open.push_back({KeyOf(newG + _h[slot], _h[slot]), newG, slot});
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
