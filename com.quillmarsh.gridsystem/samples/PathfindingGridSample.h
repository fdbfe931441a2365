#pragma once
#include <memory>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent3D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace QM::GridSystem::Pathfinding::Samples {

/// The rectangular pathfinding demo: one cell in ten holds an obstacle, and a click on the scene
/// sends the agent there by the cheapest way around them.
class PathfindingGridSample : public GridSystem3D<platform::Ref<platform::GameObject>> {
public:
    using Cell = platform::Ref<platform::GameObject>;

    std::shared_ptr<AStarPathfinding> pathfinding;
    std::shared_ptr<Pathfinding::NavmeshData> navmeshData;
    /// The obstacle template (its object carries a PathfindingObstacle); empty for a grid without.
    platform::Prefab obstaclePrefab;
    platform::Ref<PathfinderAgent3D> pathfinderAgent3D;
    platform::Ref<platform::Camera> Camera;

    Cell CreateGridObject(GridSystem<Cell>& gridSystem, int x, int y) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QM::GridSystem::Pathfinding::Samples
