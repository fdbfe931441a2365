#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavMeshArea.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingCullingMask.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace QM::GridSystem::Pathfinding {

/// What the search walks on: for every cell of a baked grid, whether it is walkable and which
/// culling mask its blocker carries. It holds what the last bake found; later changes to the grid
/// are not seen until it is baked again.
///
/// The two tables (walkable, and area with mask) have an entry for every cell of the last bake and
/// for no other cell; they are stored densely over the baked size, since every search asks them for
/// every cell it reaches.
class NavmeshData {
public:
    /// One baked cell.
    struct NodeCache {
        NavMeshArea area = NavMeshArea::WALKABLE;
        CullingMaskAsset cullingMask;

        /// The area's name, a blank, and the mask's name or "None".
        std::string ToString() const;
    };

    NavmeshData() = default;

    platform::Int2 gridSize() const { return _gridSize; }
    float cellSize() const { return _cellSize; }
    /// Authored with the asset; no operation reads it (the rectangular search has its own flag).
    bool allowDiagonals() const { return _allowDiagonals; }
    void setAllowDiagonals(bool allow) { _allowDiagonals = allow; }

    /// Rebuilds both tables from the objects of a grid: an empty cell is walkable; of an object, the
    /// first of these it carries decides: a path agent or an obstacle blocks with its own mask, a
    /// modifier says walkable or not; any other object blocks without a mask.
    void BakeNavmesh(const GridSystem<platform::Ref<platform::GameObject>>& grid);

    /// False outside the baked grid. A searcher whose mask is the cell's own (or both without one)
    /// passes; anyone else passes only a walkable cell.
    bool IsWalkable(platform::Int2 position, const PathfindingCullingMask* cullingMask) const {
        if (!HasEntry(position)) return false;
        Cell cell = _cells[Index(position)];
        return cell.walkable || _masks[cell.mask].get() == cullingMask;
    }

    bool HasEntry(platform::Int2 position) const {
        return position.x >= 0 && position.y >= 0 && position.x < _gridSize.x && position.y < _gridSize.y;
    }
    /// The walkable table; false for a cell without an entry.
    bool WalkableCell(platform::Int2 position) const {
        return HasEntry(position) && _cells[Index(position)].walkable;
    }
    /// The cell table's entry; none for a cell without one.
    std::optional<NodeCache> CellData(platform::Int2 position) const {
        if (!HasEntry(position)) return std::nullopt;
        Cell cell = _cells[Index(position)];
        return NodeCache{cell.walkable ? NavMeshArea::WALKABLE : NavMeshArea::NOT_WALKABLE,
                         _masks[cell.mask]};
    }

private:
    // Every search asks for every cell it reaches, so a cell is four bytes: its flag and the index of
    // its mask among the masks the bake met (0 is no mask).
    struct Cell {
        bool walkable = true;
        uint16_t mask = 0;
    };
    size_t Index(platform::Int2 p) const {
        return static_cast<size_t>(p.y) + static_cast<size_t>(p.x) * static_cast<size_t>(_gridSize.y);
    }
    uint16_t MaskIndex(const CullingMaskAsset& mask);

    platform::Int2 _gridSize{0, 0};
    float _cellSize = 0;
    bool _allowDiagonals = false;
    std::vector<Cell> _cells;                       // both tables, cell (x, y) at y + x·h
    std::vector<CullingMaskAsset> _masks{nullptr};  // the masks the last bake met, none first
};

}  // namespace QM::GridSystem::Pathfinding
