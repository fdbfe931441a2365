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
/// distance, in the grid's own layout: odd rows shifted half a cell for pointy-top hexagons, odd
/// columns for flat-top ones (pointy-top without a grid).
template <class T>
class HexGrid : public AStarPathfinding {
public:
    using HexOrientation = typename HexGridSystem3D<T>::HexOrientation;

    HexGrid(HexGridSystem3D<T>* hexGridSystem, int cost, std::shared_ptr<NavmeshData> navmeshData)
        : AStarPathfinding(std::move(navmeshData)), _hexGridSystem(hexGridSystem), _cost(cost) {}

    int cost() const { return _cost; }

    /// Offset cell (column x, row y) to cube coordinates, in the order q, s, r.
    static std::array<int, 3> OffsetToCube(platform::Int2 offset,
                                           HexOrientation orientation = HexOrientation::PointyTop) {
        int q = offset.x, r = offset.y;
        if (orientation == HexOrientation::PointyTop) q -= (offset.y - (offset.y & 1)) / 2;
        else r -= (offset.x - (offset.x & 1)) / 2;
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
        const HexGridSystem3D<T>* grid = _hexGridSystem.get();
        const HexOrientation orientation = grid ? grid->Orientation() : HexOrientation::PointyTop;
        auto a = OffsetToCube(from, orientation), b = OffsetToCube(to, orientation);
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
