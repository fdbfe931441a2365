#pragma once
#include <memory>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/HexGridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent3D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace QM::GridSystem::Pathfinding::Samples {

/// The hexagonal pathfinding demo: every cell holds a tile of the grid's orientation, and a click
/// on the scene sends the agent there.
class HexGrid3d : public HexGridSystem3D<platform::Ref<platform::GameObject>> {
public:
    using Cell = platform::Ref<platform::GameObject>;

    platform::Prefab flatTopPrefab;
    platform::Prefab pointyTopPrefab;
    platform::Ref<PathfinderAgent3D> pathfinderAgent;
    std::shared_ptr<AStarPathfinding> pathfinding;
    std::shared_ptr<Pathfinding::NavmeshData> NavmeshData;
    /// Authored only: the search steps cost 1.
    int cost = 10;
    platform::Ref<platform::Camera> Camera;

    Cell CreateGridObject(GridSystem<Cell>& gridSystem, int x, int y) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QM::GridSystem::Pathfinding::Samples
