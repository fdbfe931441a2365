#include <algorithm>
#include <memory>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/RectGridPathfinding.h"

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;
using platform::Vec3;
using QM::GridSystem::Pathfinding::Path;
using QM::GridSystem::Pathfinding::RectGridPathfinding;

/// A 5 × 5 board at the origin (cell (x, y) centred at (x − 2, 0, y − 2)) with a wall, and an agent
/// standing off-centre in cell (0, 0) that walks 0.1 units per frame.
class PathfinderAgentTest : public QM::GridSystem::testing::PathfindingFixture {
protected:
    void SetUp() override {
        PathfindingFixture::SetUp();
        grid = MakeMap({
            ".....",
            "..#..",
            "..#..",
            "..#..",
            ".....",
        });
        search = std::make_shared<RectGridPathfinding<Ref<GameObject>>>(grid, navmesh, false, 10, 14);
        GameObject* o = Make("Agent");
        o->transform().setPosition({-2.2f, 0, -2.3f});
        agent = o->AddComponent<PathfinderAgent3D>();
        agent->Initialize(grid, search);
        agent->SetCullingMask(walker);
        agent->setMoveSpeed(6);
        Step();  // a frame has passed, so the walk has a frame length from its first step
    }
    Vec3 Centre(Int2 cell) const { return grid->GetWorldPosition(cell); }
    Vec3 Position() const { return agent->transform().position(); }
    /// Steps until the agent has stood still for a frame; returns the largest move of one frame.
    float WalkToTheEnd(int maxFrames = 600) {
        float largest = 0;
        for (int i = 0; i < maxFrames; ++i) {
            Vec3 before = Position();
            Step();
            float moved = Vec3::Distance(before, Position());
            largest = std::max(largest, moved);
            if (moved == 0) break;
        }
        return largest;
    }

    ObjectGrid* grid = nullptr;
    std::shared_ptr<RectGridPathfinding<Ref<GameObject>>> search;
    PathfinderAgent3D* agent = nullptr;
};

TEST_F(PathfinderAgentTest, WalksFromTheCentreOfItsCellToNearTheLastCentre) {
    ASSERT_TRUE(agent->SetDestination(Centre({4, 0}) + Vec3{0.4f, 0, 0.4f}));
    EXPECT_EQ(agent->path().wayPoints.front(), Int2(0, 0));
    EXPECT_EQ(agent->path().wayPoints.back(), Int2(4, 0));
    EXPECT_EQ(agent->path().wayPoints.size(), 5u);
    Step(2);
    EXPECT_EQ(agent->pathIndex(), 0);  // first heading for the middle of its own cell
    Step();
    EXPECT_EQ(agent->pathIndex(), 1);
    EXPECT_LT(Vec3::Distance(Position(), Centre({0, 0})), 0.1f);

    float largest = WalkToTheEnd();
    EXPECT_LE(largest, 0.1f + 1e-5f);  // moveSpeed × the frame length, never more
    EXPECT_LE(Vec3::Distance(Position(), Centre({4, 0})), 0.1f);
    EXPECT_EQ(agent->pathIndex(), 5);
}

TEST_F(PathfinderAgentTest, AroundTheWallAndClampedIntoTheGrid) {
    ASSERT_TRUE(agent->SetDestination({40, 0, 0}));  // east of the board: the edge cell (4, 2)
    EXPECT_EQ(agent->path().wayPoints.back(), Int2(4, 2));
    for (Int2 cell : agent->path().wayPoints)
        EXPECT_TRUE(cell.x != 2 || cell.y == 0 || cell.y == 4) << cell.ToString();
    WalkToTheEnd();
    EXPECT_LE(Vec3::Distance(Position(), Centre({4, 2})), 0.1f);
}

TEST_F(PathfinderAgentTest, AFailedDestinationStopsTheWalkAtTheCellItIsHeadingFor) {
    ASSERT_TRUE(agent->SetDestination(Centre({4, 0})));
    Step(20);  // past the own centre, on the way to cell (1, 0) or beyond
    int heading = agent->pathIndex();
    Int2 headingFor = agent->path().wayPoints[static_cast<size_t>(heading)];
    ASSERT_GT(heading, 0);

    EXPECT_FALSE(agent->SetDestination(Centre({2, 2})));  // a wall cell
    EXPECT_FALSE(agent->path().hasPath);
    WalkToTheEnd();
    EXPECT_LE(Vec3::Distance(Position(), Centre(headingFor)), 0.1f);
}

TEST_F(PathfinderAgentTest, FollowingAnotherPathReplacesTheWalk) {
    ASSERT_TRUE(agent->SetDestination(Centre({4, 0})));
    Step(15);
    Path north = agent->GetPath(Centre({0, 4}), walker.get());
    ASSERT_TRUE(north.hasPath);
    agent->FollowPath(north);
    EXPECT_EQ(agent->path().wayPoints, north.wayPoints);
    EXPECT_EQ(agent->pathIndex(), 0);
    WalkToTheEnd();
    EXPECT_LE(Vec3::Distance(Position(), Centre({0, 4})), 0.1f);

    agent->FollowPath(Path{});  // a path without way points changes nothing
    EXPECT_EQ(agent->path().wayPoints, north.wayPoints);
}

TEST_F(PathfinderAgentTest, TheWalkEndsWithItsGridOrItsAgent) {
    ASSERT_TRUE(agent->SetDestination(Centre({4, 0})));
    Step(10);
    Vec3 headingFor = Centre(agent->path().wayPoints[static_cast<size_t>(agent->pathIndex())]);
    GameObject::Destroy(&grid->gameObject());
    Step();
    WalkToTheEnd();  // finishes the cell it was heading for, then finds no grid
    EXPECT_LE(Vec3::Distance(Position(), headingFor), 0.1f);

    Ref<GameObject> other(Make("Other"));
    auto* second = other->AddComponent<PathfinderAgent3D>();
    ObjectGrid* board = MakeMap({"...."});
    second->Initialize(board,
                       std::make_shared<RectGridPathfinding<Ref<GameObject>>>(board, navmesh, true, 10, 14));
    ASSERT_TRUE(second->SetDestination({10, 0, 0}));
    GameObject::Destroy(other.get());
    Step(5);  // the walk dies with its host
    EXPECT_FALSE(other);
}

}  // namespace
