/*
 * Fills each cell with a tile matching the orientation, then at start builds the search and the
 * navigation data it shares, and forwards clicks every frame.
 */
#include "com.quillmarsh.gridsystem/samples/HexGrid3d.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/HexGrid.h"
#include "com.quillmarsh.gridsystem/samples/ClickDestination.h"

namespace QM::GridSystem::Pathfinding::Samples {

HexGrid3d::Cell HexGrid3d::CreateGridObject(GridSystem<Cell>& gridSystem, int x, int y) {
    // The orientation is read as each cell is made, so it must be set before the grid creates its
    // cells.
    const platform::Prefab& tile =
        Orientation() == HexOrientation::PointyTop ? pointyTopPrefab : flatTopPrefab;
    return Cell(tile.Instantiate(gridSystem.GetWorldPosition(x, y, true), platform::Quat::identity()));
}

void HexGrid3d::Start() {
    if (!NavmeshData) NavmeshData = std::make_shared<Pathfinding::NavmeshData>();
    pathfinding = std::make_shared<HexGrid<Cell>>(this, 1, NavmeshData);
    // Baked before the agent is initialised, so the agent starts with finished data.
    NavmeshData->BakeNavmesh(*this);
    if (PathfinderAgent3D* agent = pathfinderAgent.get()) agent->Initialize(this, pathfinding);
    Camera = platform::Camera::main();
}

void HexGrid3d::Update() { SendClickedPointToAgent(Camera.get(), pathfinderAgent.get()); }

}  // namespace QM::GridSystem::Pathfinding::Samples
