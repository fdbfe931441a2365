/*
 * Plays the sample scenes from start to finish: a scene is loaded with a fixed random seed, world
 * positions are projected through the main camera, and mouse buttons are injected there while
 * frames are stepped. Results are read from the grids, the agents' paths and positions, and the
 * log. The pathfinding scene has a rectangular and a hexagonal grid with an agent each; the
 * placement scene has a grid that the mouse fills and empties.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/samples/HexGrid3d.h"
#include "com.quillmarsh.gridsystem/samples/MouseObjectPlacer.h"
#include "com.quillmarsh.gridsystem/samples/PathfindingGridSample.h"
#include "com.quillmarsh.gridsystem/samples/SampleScenes.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace QM::GridSystem::testing {
namespace {

using Pathfinding::Samples::HexGrid3d;
using Pathfinding::Samples::PathfindingGridSample;
using platform::GameObject;
using platform::Input;
using platform::Int2;
using platform::MouseButton;
using platform::Vec2;
using platform::Vec3;
using Samples::SampleScenes;

/// The sample scenes as the executable opens them, clicked through injected mouse input.
class SampleScenesTest : public GridFixture {
protected:
    void Open(const char* name) {
        // Seeded before loading so that whatever the scene draws at random, such as its obstacles,
        // comes out the same in each run.
        platform::Random::InitState(7);
        SampleScenes::Register(world().scenes());
        ASSERT_TRUE(world().scenes().LoadScene(name));
        Step();
    }

    // Uses the main camera, so a scene must be open. The depth is dropped because the mouse needs
    // just the two screen coordinates.
    static Vec2 ScreenPoint(Vec3 world) {
        Vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Press and release each get a frame of their own, so a click takes two frames and the press
    // is not overwritten before a frame has seen it.
    void Click(Vec2 screen, MouseButton button = MouseButton::Left) {
        Input::InjectMouseButton(button, true, screen);
        Step();
        Input::InjectMouseButton(button, false, screen);
        Step();
    }

    /// Steps until the agent stands still; true when it got there within the frames.
    bool WalkUntilStill(PathfinderAgent3D& agent, int maxFrames = 600) {
        // The default of 600 frames is ten seconds at the 60 frames per second assumed by the
        // speed check below.
        for (int i = 0; i < maxFrames; ++i) {
            Vec3 before = agent.transform().position();
            Step();
            float moved = Vec3::Distance(before, agent.transform().position());
            EXPECT_LE(moved, agent.moveSpeed() / 60.0f + 1e-4f) << "an agent never outruns its speed";
            // Standing still is not enough, since an agent that is stuck or has not set off does
            // not move either; the path index must also have passed the last waypoint.
            if (moved == 0 && agent.pathIndex() >= static_cast<int>(agent.path().wayPoints.size()))
                return true;
        }
        return false;
    }
};

TEST_F(SampleScenesTest, AClickSendsTheRectangularAgentAroundTheObstaclesAtItsSpeed) {
    Open(SampleScenes::kPathfinding);
    auto* grid = GameObject::FindObjectOfType<PathfindingGridSample>();
    ASSERT_TRUE(grid);
    PathfinderAgent3D* agent = grid->pathfinderAgent3D.get();
    ASSERT_TRUE(agent);
    int obstacles = 0;
    for (const auto& cell : grid->GridArray()) obstacles += cell ? 1 : 0;
    // Without obstacles the waypoint check further down would pass whatever route was found.
    ASSERT_GT(obstacles, 0) << "the seed gives the demo obstacles to walk around";

    // The free cell farthest from the agent.
    Int2 start = grid->GetGridPosition(agent->transform().position()), goal = start;
    // Distance is counted in columns plus rows. The comparison is strict, so the first of several
    // equally far cells is kept, and the goal stays at the start if no free cell lies further
    // away.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (!grid->GetGridObject(x, y) && std::abs(x - start.x) + std::abs(y - start.y) >
                                                  std::abs(goal.x - start.x) + std::abs(goal.y - start.y))
                goal = {x, y};
    Vec3 target = grid->GetWorldPosition(goal.x, goal.y, true);
    Click(ScreenPoint(target));
    ASSERT_TRUE(agent->path().hasPath);
    for (Int2 step : agent->path().wayPoints)
        EXPECT_FALSE(grid->GetGridObject(step)) << "walks through an obstacle";

    // The waypoints only show the plan; this walks it, checking the speed on each frame, and then
    // the agent must stand within 0.11 of the clicked cell's centre.
    EXPECT_TRUE(WalkUntilStill(*agent));
    EXPECT_LT(Vec3::Distance(agent->transform().position(), target), 0.11f);
}

TEST_F(SampleScenesTest, AClickThatHitsNothingDoesNothing) {
    Open(SampleScenes::kPathfinding);
    auto* grid = GameObject::FindObjectOfType<PathfindingGridSample>();
    auto* hex = GameObject::FindObjectOfType<HexGrid3d>();
    PathfinderAgent3D* agents[] = {grid->pathfinderAgent3D.get(), hex->pathfinderAgent.get()};
    Vec3 before[] = {agents[0]->transform().position(), agents[1]->transform().position()};
    Click({1, 1});  // the screen's corner, beside both grids
    // Thirty further frames give an agent that was wrongly sent off time to show it, as the
    // positions are compared exactly.
    Step(30);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(agents[i]->path().hasPath);
        EXPECT_EQ(agents[i]->transform().position(), before[i]);
    }
    EXPECT_EQ(log_.Count(platform::LogLevel::Warning), 0);
}

TEST_F(SampleScenesTest, AClickWithoutAnAgentWarns) {
    Open(SampleScenes::kPathfinding);
    auto* grid = GameObject::FindObjectOfType<PathfindingGridSample>();
    // The click still lands on the grid, so the missing agent is the one thing that can stop it,
    // and it must end in a warning.
    grid->pathfinderAgent3D = nullptr;
    Click(ScreenPoint(grid->GetWorldPosition(5, 5, true)));
    EXPECT_TRUE(log_.Contains("PathfinderAgent3D is not assigned.", platform::LogLevel::Warning));
}

TEST_F(SampleScenesTest, TheHexagonalAgentWalksAroundTheWall) {
    Open(SampleScenes::kPathfinding);
    auto* hex = GameObject::FindObjectOfType<HexGrid3d>();
    ASSERT_TRUE(hex);
    PathfinderAgent3D* agent = hex->pathfinderAgent.get();
    Vec3 target = hex->GetWorldPosition(4, 8, true);
    Click(ScreenPoint(target));
    ASSERT_TRUE(agent->path().hasPath);
    // The wall fills columns 1 to 8 of row 5. A waypoint in that row is accepted at column 0 or
    // from 9 on, which is the way round its ends.
    for (Int2 step : agent->path().wayPoints)
        EXPECT_FALSE(step.y == 5 && step.x >= 1 && step.x <= 8) << "crosses the wall at " << step.x;
    EXPECT_TRUE(WalkUntilStill(*agent));
    EXPECT_LT(Vec3::Distance(agent->transform().position(), target), 0.11f);
}

TEST_F(SampleScenesTest, WithoutAnObstacleTemplateEveryCellIsEmptyAndReachable) {
    // Built directly and not from a scene, so no obstacle template is set. The agent is assigned
    // before the first Step.
    auto* grid = MakeGrid<PathfindingGridSample>({4, 3});
    GameObject* agentObject = Make("Agent");
    auto* agent = agentObject->AddComponent<PathfinderAgent3D>();
    grid->pathfinderAgent3D = agent;
    Step();
    for (const auto& cell : grid->GridArray()) EXPECT_FALSE(cell);
    // No frame passes between the calls, so the agent has no chance to walk and the 12 cells are
    // tried from the same place.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_TRUE(agent->SetDestination(grid->GetWorldPosition(x, y, true)));
}

// Opens the placement scene for each test and keeps a plain pointer to its grid, which is valid
// while that scene stays loaded.
class ObjectPlacementTest : public SampleScenesTest {
protected:
    void SetUp() override {
        SampleScenesTest::SetUp();
        Open(SampleScenes::kObjectPlacement);
        grid = GameObject::FindObjectOfType<Samples::MouseObjectPlacer>()->grid.get();
        ASSERT_TRUE(grid);
    }
    // Counts renderers on the placed layer in the whole scene and not cells of the grid, so an
    // object that the grid no longer refers to is still noticed.
    static int Placed() {
        int n = 0;
        for (auto* r : GameObject::FindObjectsOfType<platform::MeshRenderer>())
            n += r->gameObject().layer() == SampleScenes::kPlacedLayer ? 1 : 0;
        return n;
    }
    Vec2 Cell(int x, int y) const { return ScreenPoint(grid->GetWorldPosition(x, y, true)); }
    Samples::Grid* grid = nullptr;
};

TEST_F(ObjectPlacementTest, PrimaryClicksPlaceOncePerCell) {
    Click(Cell(2, 3));
    GameObject* placed = grid->GetGridObject(2, 3).get();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().position(), grid->GetWorldPosition(2, 3, true));
    // The count at the end covers this click too: a second object laid over the first would make
    // it 2.
    Click(Cell(2, 3));
    EXPECT_EQ(grid->GetGridObject(2, 3).get(), placed) << "an occupied cell keeps its object";
    Click({1, 1});  // off the ground
    EXPECT_EQ(Placed(), 1);
}

TEST_F(ObjectPlacementTest, SecondaryClicksRemoveAndDestroy) {
    Click(Cell(5, 1));
    ASSERT_EQ(Placed(), 1);
    Click(Cell(0, 0), MouseButton::Right);  // an empty cell: nothing to take
    EXPECT_EQ(Placed(), 1);
    // Taken before the click, because afterwards the cell is empty and could not tell whether the
    // object was destroyed or merely released.
    platform::Ref<GameObject> placed = grid->GetGridObject(5, 1);
    Click(Cell(5, 1), MouseButton::Right);
    EXPECT_FALSE(grid->GetGridObject(5, 1));
    EXPECT_FALSE(placed) << "the removed object is destroyed";
    EXPECT_EQ(Placed(), 0);
}

}  // namespace
}  // namespace QM::GridSystem::testing
