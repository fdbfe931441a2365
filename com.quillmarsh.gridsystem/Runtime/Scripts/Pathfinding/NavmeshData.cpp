/*
 * Turns a grid of scene objects into the dense cell table that path searches read. BakeNavmesh
 * drops the previous bake, then visits the cells and lets the object found there decide, while
 * MaskIndex swaps a blocker's mask for a small index into the mask list. Cells store indices into
 * that list, so it must be reset together with them.
 */
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingModifier.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"
#include "platform/io/Log.h"

namespace QM::GridSystem::Pathfinding {

std::string NavmeshData::NodeCache::ToString() const {
    return std::string(Pathfinding::ToString(area)) + " " + (cullingMask ? cullingMask->name() : "None");
}

uint16_t NavmeshData::MaskIndex(const CullingMaskAsset& mask) {
    if (!mask) return 0;
    // Slot 0 is the null mask, so the search starts at 1; a mask met again gets its earlier index.
    for (size_t i = 1; i < _masks.size(); ++i)
        if (_masks[i] == mask) return static_cast<uint16_t>(i);
    // A full list holds 65536 entries, slot 0 included; the next index, 65536, would wrap to 0 in
    // uint16_t.
    if (_masks.size() > UINT16_MAX) {
        platform::Log::Error("NavmeshData: more than 65535 culling masks on one grid; " + mask->name() +
                             " is baked as no mask");
        return 0;
    }
    _masks.push_back(mask);
    return static_cast<uint16_t>(_masks.size() - 1);
}

void NavmeshData::BakeNavmesh(const GridSystem<platform::Ref<platform::GameObject>>& grid) {
    _gridSize = grid.GridSize();
    _cellSize = grid.CellSize();
    _cells.clear();
    // Puts back the null entry that cells without a mask point to through index 0.
    _masks.assign(1, nullptr);
    if (_gridSize.x <= 0 || _gridSize.y <= 0) {
        _gridSize = {0, 0};
        return;
    }
    _cells.resize(static_cast<size_t>(_gridSize.x) * static_cast<size_t>(_gridSize.y));
    for (int x = 0; x < _gridSize.x; ++x) {
        for (int y = 0; y < _gridSize.y; ++y) {
            Cell& cell = _cells[Index({x, y})];
            platform::GameObject* o = grid.GetGridObject(x, y).get();
            if (!o) {
                cell.walkable = true;
            } else if (auto* agent =
                           o->GetComponent<PathfinderAgent<platform::Ref<platform::GameObject>>>()) {
                cell.walkable = false;
                cell.mask = MaskIndex(agent->CullingMask());
            } else if (auto* obstacle = o->GetComponent<PathfindingObstacle>()) {
                cell.walkable = false;
                cell.mask = MaskIndex(obstacle->CullingMask());
            } else if (auto* modifier = o->GetComponent<PathfindingModifier>()) {
                cell.walkable = modifier->NavMeshArea() == NavMeshArea::WALKABLE;
            } else {
                cell.walkable = false;
            }
        }
    }
}

}  // namespace QM::GridSystem::Pathfinding
