#pragma once
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/HexGridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "platform/core/Ref.h"

namespace QM::GridSystem::Pathfinding {

/// A* over a hexagonal grid: every step costs `cost`, and the estimate is `cost` times the cube
/// distance. The cube conversion takes odd rows as shifted by half a cell (the pointy-top layout);
/// the grid's orientation is not consulted.
template <class T>
class HexGrid : public AStarPathfinding {
public:
    HexGrid(HexGridSystem3D<T>* hexGridSystem, int cost, std::shared_ptr<NavmeshData> navmeshData)
        : AStarPathfinding(std::move(navmeshData)), _hexGridSystem(hexGridSystem), _cost(cost) {}

    int cost() const { return _cost; }

    /// Offset cell (column x, row y) to cube coordinates, in the order q, s, r.
    static std::array<int, 3> OffsetToCube(platform::Int2 offset) {
        int q = offset.x - (offset.y - (offset.y & 1)) / 2;
        int r = offset.y;
        return {q, -q - r, r};
    }

    platform::Int2 GridSize() const override {
        return navmeshData() ? navmeshData()->gridSize() : platform::Int2{0, 0};
    }
    std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const override {
        if (HexGridSystem3D<T>* grid = _hexGridSystem.get()) return grid->GetNeighbors(pos);
        return {};
    }
    int GetHeuristic(platform::Int2 from, platform::Int2 to) const override {
        auto a = OffsetToCube(from), b = OffsetToCube(to);
        return _cost * std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    }
    int GetMoveCost(platform::Int2, platform::Int2) const override { return _cost; }
    bool IsWalkable(platform::Int2 pos, const PathfindingCullingMask* mask) const override {
        return navmeshData() && navmeshData()->IsWalkable(pos, mask);
    }

private:
    platform::Ref<HexGridSystem3D<T>> _hexGridSystem;
    int _cost;
};

}  // namespace QM::GridSystem::Pathfinding
