/*
 * Tests how a bake turns the objects on a grid into walkability per cell, and how long that result
 * stands. One test fills a small board with a different kind of blocker in each cell, bakes once,
 * and queries each cell with several masks. The other changes the grid after a bake to show that
 * the navmesh is a snapshot, which follows the grid only when baked again.
 */
#include <memory>
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingModifier.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"

namespace {

using platform::GameObject;
using platform::Int2;
using QM::GridSystem::Pathfinding::NavMeshArea;
using QM::GridSystem::Pathfinding::PathfindingCullingMask;
using QM::GridSystem::Pathfinding::PathfindingModifier;
using QM::GridSystem::Pathfinding::PathfindingObstacle;

class NavmeshDataTest : public QM::GridSystem::testing::PathfindingFixture {
protected:
    // Three masks with different names: A and B are carried by blockers, while C matches none of
    // them and stands for a stranger.
    std::shared_ptr<PathfindingCullingMask> maskA = std::make_shared<PathfindingCullingMask>("MaskA");
    std::shared_ptr<PathfindingCullingMask> maskB = std::make_shared<PathfindingCullingMask>("MaskB");
    std::shared_ptr<PathfindingCullingMask> maskC = std::make_shared<PathfindingCullingMask>("MaskC");

    GameObject* Obstacle(std::shared_ptr<PathfindingCullingMask> mask) {
        GameObject* o = Make("Obstacle");
        o->AddComponent<PathfindingObstacle>()->SetCullingMask(std::move(mask));
        return o;
    }
    GameObject* Modifier(NavMeshArea area) {
        GameObject* o = Make("Modifier");
        o->AddComponent<PathfindingModifier>()->SetNavMeshArea(area);
        return o;
    }
};

TEST_F(NavmeshDataTest, WalkabilityDependsOnTheBlockerAndTheSearchersMask) {
    ObjectGrid* grid = MakeMap({"....", "...."});
    auto* agent = Make("Agent")->AddComponent<PathfinderAgent3D>();
    agent->SetCullingMask(maskB);
    GameObject* both = Obstacle(maskA);  // an obstacle comes before a modifier on the same object
    both->AddComponent<PathfindingModifier>();
    struct Cell {
        std::string what;
        GameObject* object;  // null: leave the cell empty
        std::string text;
        // Walkable for a searcher without a mask, with A, with B, with C.
        bool none, a, b, c;
    };
    // A blocked cell opens only to a searcher whose mask matches the blocker's. Having no mask
    // counts as a match for a blocker without one, so the plain crate stops A, B and C but lets
    // the maskless searcher through. A walkable modifier leaves the cell open to everyone, just
    // like an empty cell.
    const std::vector<Cell> cells = {
        {"empty", nullptr, "WALKABLE None", true, true, true, true},
        {"obstacle with mask A", Obstacle(maskA), "NOT_WALKABLE MaskA", false, true, false, false},
        {"obstacle without a mask", Obstacle(nullptr), "NOT_WALKABLE None", true, false, false, false},
        {"modifier: not walkable", Modifier(NavMeshArea::NOT_WALKABLE), "NOT_WALKABLE None", true, false,
         false, false},
        {"modifier: walkable", Modifier(NavMeshArea::WALKABLE), "WALKABLE None", true, true, true, true},
        {"plain object", Make("Crate"), "NOT_WALKABLE None", true, false, false, false},
        {"agent with mask B", &agent->gameObject(), "NOT_WALKABLE MaskB", false, false, true, false},
        {"obstacle A and a modifier", both, "NOT_WALKABLE MaskA", false, true, false, false},
    };
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].object)
            grid->AddGridObject(static_cast<int>(i % 4), static_cast<int>(i / 4), cells[i].object, false);
    navmesh->BakeNavmesh(*grid);

    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        SCOPED_TRACE(c.what);
        Int2 pos{static_cast<int>(i % 4), static_cast<int>(i / 4)};
        // The cell data is optional, and the assertion stops the test before an empty one is
        // dereferenced below.
        ASSERT_TRUE(navmesh->CellData(pos).has_value());
        EXPECT_EQ(navmesh->CellData(pos)->ToString(), c.text);
        EXPECT_EQ(navmesh->IsWalkable(pos, nullptr), c.none);
        EXPECT_EQ(navmesh->IsWalkable(pos, maskA.get()), c.a);
        EXPECT_EQ(navmesh->IsWalkable(pos, maskB.get()), c.b);
        EXPECT_EQ(navmesh->IsWalkable(pos, maskC.get()), c.c);
    }
    // Outside the board there is no cell data, so even the maskless searcher is refused, although
    // it may enter a cell whose blocker has no mask.
    for (Int2 outside : {Int2{4, 0}, Int2{0, 2}, Int2{-1, 0}}) {
        EXPECT_FALSE(navmesh->IsWalkable(outside, nullptr));
        EXPECT_FALSE(navmesh->CellData(outside).has_value());
    }
    EXPECT_EQ(navmesh->gridSize(), Int2(4, 2));
}

TEST_F(NavmeshDataTest, HoldsTheLastBakeUntilBakedAgain) {
    EXPECT_FALSE(navmesh->IsWalkable({0, 0}, nullptr));  // never baked: no cell at all
    // MakeMap also bakes, as the cell size of 2 read back from the navmesh shows. The first string
    // is the top row, which puts the wall at (0, 1).
    ObjectGrid* grid = MakeMap({"#.", ".."}, 2);
    EXPECT_FLOAT_EQ(navmesh->cellSize(), 2);
    EXPECT_FALSE(navmesh->IsWalkable({0, 1}, walker.get()));
    grid->RemoveGridObject(0, 1);
    // Removing the object changes the grid alone; the baked cell stays blocked until the next
    // bake.
    EXPECT_FALSE(navmesh->IsWalkable({0, 1}, walker.get()));
    navmesh->BakeNavmesh(*grid);
    EXPECT_TRUE(navmesh->IsWalkable({0, 1}, walker.get()));
    // On the 1 × 1 grid (1, 1) lies outside. It was an open cell in the 2 × 2 bake, so a leftover
    // cell would show up as walkable.
    grid->SetUpGrid({1, 1}, 1);
    navmesh->BakeNavmesh(*grid);
    EXPECT_FALSE(navmesh->IsWalkable({1, 1}, nullptr));  // the old size is gone with the old bake
}

}  // namespace
