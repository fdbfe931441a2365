#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/RectGridSystem.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "platform/core/Ref.h"

namespace QM::GridSystem::Pathfinding {

/// A* over a rectangular grid: side steps, and diagonal steps when allowed (a diagonal step needs
/// only its target cell to be walkable). The estimate is the octile distance with diagonals and
/// the Manhattan distance without.
template <class T>
class RectGridPathfinding : public AStarPathfinding {
public:
    RectGridPathfinding(RectGridSystem<T>* rectGridSystem, std::shared_ptr<NavmeshData> navmeshData,
                        bool allowDiagonals, int straightCost, int diagonalCost)
        : AStarPathfinding(std::move(navmeshData)),
          _rectGridSystem(rectGridSystem),
          _allowDiagonals(allowDiagonals),
          _straightCost(straightCost),
          _diagonalCost(diagonalCost) {}

    bool allowDiagonals() const { return _allowDiagonals; }
    int straightCost() const { return _straightCost; }
    int diagonalCost() const { return _diagonalCost; }

    /// The baked size of the navigation data; (0, 0) without any.
    platform::Int2 GridSize() const override {
        return navmeshData() ? navmeshData()->gridSize() : platform::Int2{0, 0};
    }
    /// The grid's neighbours: the four sides, then the diagonals when allowed. None once the grid is gone.
    std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const override {
        if (RectGridSystem<T>* grid = _rectGridSystem.get()) return grid->GetNeighbors(pos, _allowDiagonals);
        return {};
    }
    /// The grid's neighbours that the navigation data lets the mask walk, as GetNeighbors,
    /// IsWalkable and GetMoveCost give them, in one pass.
    void AppendSteps(platform::Int2 pos, const PathfindingCullingMask* mask, std::vector<Step>& out) const override {
        const RectGridSystem<T>* grid = _rectGridSystem.get();
        const NavmeshData* navmesh = navmeshData().get();
        if (!grid || !navmesh) return;
        const platform::Int2 size = grid->GridSize();
        const auto& steps = RectGridSystem<T>::directionsWithNeighbours;  // the sides come first
        for (size_t i = 0; i < (_allowDiagonals ? 8u : 4u); ++i) {
            const platform::Int2 p = pos + steps[i];
            if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y || !navmesh->IsWalkable(p, mask)) continue;
            out.push_back({p, i < 4 ? _straightCost : _diagonalCost});
        }
    }
    int GetHeuristic(platform::Int2 from, platform::Int2 to) const override {
        int dx = std::abs(from.x - to.x), dy = std::abs(from.y - to.y);
        if (_allowDiagonals) return _diagonalCost * std::min(dx, dy) + _straightCost * std::abs(dx - dy);
        return _straightCost * (dx + dy);
    }
    int GetMoveCost(platform::Int2 from, platform::Int2 to) const final {
        return std::abs(from.x - to.x) == 1 && std::abs(from.y - to.y) == 1 ? _diagonalCost : _straightCost;
    }
    /// The navigation data's answer; nothing is walkable without data.
    bool IsWalkable(platform::Int2 pos, const PathfindingCullingMask* mask) const final {
        return navmeshData() && navmeshData()->IsWalkable(pos, mask);
    }

private:
    platform::Ref<RectGridSystem<T>> _rectGridSystem;
    bool _allowDiagonals;
    int _straightCost;
    int _diagonalCost;
};

}  // namespace QM::GridSystem::Pathfinding
