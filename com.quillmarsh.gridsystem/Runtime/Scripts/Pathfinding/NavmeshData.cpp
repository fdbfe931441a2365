#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingModifier.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"

namespace QM::GridSystem::Pathfinding {

std::string NavmeshData::NodeCache::ToString() const {
    return std::string(Pathfinding::ToString(area)) + " " + (cullingMask ? cullingMask->name() : "None");
}

void NavmeshData::BakeNavmesh(const GridSystem<platform::Ref<platform::GameObject>>& grid) {
    _gridSize = grid.GridSize();
    _cellSize = grid.CellSize();
    _cells.clear();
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
                cell.cache.cullingMask = agent->CullingMask();
            } else if (auto* obstacle = o->GetComponent<PathfindingObstacle>()) {
                cell.walkable = false;
                cell.cache.cullingMask = obstacle->CullingMask();
            } else if (auto* modifier = o->GetComponent<PathfindingModifier>()) {
                cell.walkable = modifier->NavMeshArea() == NavMeshArea::WALKABLE;
            } else {
                cell.walkable = false;
            }
            cell.cache.area = cell.walkable ? NavMeshArea::WALKABLE : NavMeshArea::NOT_WALKABLE;
        }
    }
}

}  // namespace QM::GridSystem::Pathfinding
