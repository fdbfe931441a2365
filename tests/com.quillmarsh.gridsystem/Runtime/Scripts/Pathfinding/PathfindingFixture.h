#pragma once
#include <memory>
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"

namespace QM::GridSystem::testing {

/// A grid of scene objects drawn from a text map ('#' an obstacle, '.' empty), top line = highest y,
/// and the navigation data baked from it.
class PathfindingFixture : public GridFixture {
protected:
    using ObjectGrid = GridSystem3D<platform::Ref<platform::GameObject>>;

    void SetUp() override {
        GridFixture::SetUp();
        obstacle = Make("Obstacle");
        obstacle->AddComponent<Pathfinding::PathfindingObstacle>();
        navmesh = std::make_shared<Pathfinding::NavmeshData>();
    }

    ObjectGrid* MakeMap(const std::vector<std::string>& rows, float cellSize = 1) {
        int h = static_cast<int>(rows.size()), w = h ? static_cast<int>(rows[0].size()) : 0;
        ObjectGrid* grid = MakeGrid<ObjectGrid>({w, h}, cellSize);
        for (int i = 0; i < h; ++i)
            for (int x = 0; x < w; ++x)
                if (rows[static_cast<size_t>(i)][static_cast<size_t>(x)] == '#')
                    grid->AddGridObject(x, h - 1 - i, obstacle, false);
        navmesh->BakeNavmesh(*grid);
        return grid;
    }

    platform::Ref<platform::GameObject> obstacle;  // carries no mask
    /// A searcher's own mask: obstacles without a mask block it (they let unmasked searchers by).
    std::shared_ptr<Pathfinding::PathfindingCullingMask> walker =
        std::make_shared<Pathfinding::PathfindingCullingMask>("Walker");
    std::shared_ptr<Pathfinding::NavmeshData> navmesh;
};

}  // namespace QM::GridSystem::testing
