#include "com.quillmarsh.gridsystem/samples/PathfindingGridSample.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/RectGridPathfinding.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

namespace QM::GridSystem::Pathfinding::Samples {

PathfindingGridSample::Cell PathfindingGridSample::CreateGridObject(GridSystem<Cell>& gridSystem, int x,
                                                                    int y) {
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

void PathfindingGridSample::Update() {
    const platform::Mouse* mouse = platform::Input::mouse();
    platform::Camera* camera = Camera.get();
    if (!mouse || !camera || !mouse->leftButton().pressedThisFrame) return;
    platform::Vec2 p = mouse->position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit)) return;
    if (PathfinderAgent3D* agent = pathfinderAgent3D.get())
        agent->SetDestination(hit.point);
    else
        platform::Log::Warning("PathfinderAgent3D is not assigned.");
}

}  // namespace QM::GridSystem::Pathfinding::Samples
