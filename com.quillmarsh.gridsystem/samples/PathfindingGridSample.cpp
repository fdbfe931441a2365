/*
 * Scatters obstacles at random while the cells are made, then at start bakes navigation data from
 * them and gives the agent a search over the same data. Each frame it forwards clicks to that
 * agent.
 */
#include "com.quillmarsh.gridsystem/samples/PathfindingGridSample.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/RectGridPathfinding.h"
#include "com.quillmarsh.gridsystem/samples/ClickDestination.h"
#include "platform/math/Random.h"

namespace QM::GridSystem::Pathfinding::Samples {

PathfindingGridSample::Cell PathfindingGridSample::CreateGridObject(GridSystem<Cell>& gridSystem, int x,
                                                                    int y) {
    // A draw of 0 to 9 makes an obstacle and a higher one leaves the cell empty. Without a valid
    // template no number is drawn.
    if (!obstaclePrefab.valid() || platform::Random::Range(0, 100) > 9) return Cell{};
    return Cell(
        obstaclePrefab.Instantiate(gridSystem.GetWorldPosition(x, y, true), platform::Quat::identity()));
}

void PathfindingGridSample::Start() {
    Camera = platform::Camera::main();
    if (!navmeshData) navmeshData = std::make_shared<Pathfinding::NavmeshData>();
    pathfinding = std::make_shared<RectGridPathfinding<Cell>>(this, navmeshData, false, 10, 14);
    navmeshData->BakeNavmesh(*this);
    if (PathfinderAgent3D* agent = pathfinderAgent3D.get()) agent->Initialize(this, pathfinding);
}

void PathfindingGridSample::Update() { SendClickedPointToAgent(Camera.get(), pathfinderAgent3D.get()); }

}  // namespace QM::GridSystem::Pathfinding::Samples
