/*
 * Checks how the cars of a train step from cell to cell: the direction and rotation helpers, the
 * arrival threshold, followers retracing the leader, the facing chosen ahead of a bend, refused
 * steps and tail-first travel. A test builds a small map, picks a leader with SetLead, gives a
 * step command and advances frames until the cars rest. The leader has to be chosen before the
 * command, since the step is measured from its cell and the other cars follow from it.
 */
#include "_Game/Scripts/TrainSegment.h"

#include <gtest/gtest.h>

#include <vector>

#include "_Game/LevelFixture.h"
#include "_Game/Scripts/TrainHead.h"
#include "platform/ExpectVec.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quat.h"

namespace Game::Scripts {
namespace {

using platform::Int2;
using platform::Quat;
using platform::Vec3;

class TrainSegmentTest : public testing::LevelFixture {
protected:
    /// Drags the train one cell: the leader is the end nearer to the point, as a drag would choose.
    void Command(Train& t, Int2 target, Vec3 towards) {
        // Must come first: the direction below is taken from the leader's cell, and the leader may
        // be either end of the train.
        t.SetLead(towards);
        TrainSegment* leader = t.Leader();
        t.HandleInput(TrainSegment::ClampAxis(target - leader->GridPos()), target);
    }
    Vec3 Centre(Int2 cell) { return level().GetWorldCenterOfCell(cell); }
};

TEST_F(TrainSegmentTest, StaticHelpers) {
    struct Clamp {
        Int2 in, out;
    };
    // X wins whenever it is not zero, even if y is larger: {2, -3} gives {1, 0}. Y counts only
    // when x is 0, and a zero vector stays zero.
    for (const Clamp& c : {Clamp{{2, -3}, {1, 0}}, Clamp{{0, -5}, {0, -1}}, Clamp{{0, 0}, {0, 0}}, Clamp{{-4, 0}, {-1, 0}}})
        EXPECT_EQ(TrainSegment::ClampAxis(c.in), c.out) << c.in.ToString();

    struct Cardinal {
        Int2 dir;
        bool reverse;
        Vec3 out;
    };
    // Grid y maps to world z. Reverse flips the result, so {0, -1} reversed looks along +z. A zero
    // or diagonal direction has no cardinal facing and falls back to +z, also without reverse.
    for (const Cardinal& c : {Cardinal{{1, 0}, false, {1, 0, 0}}, Cardinal{{-1, 0}, false, {-1, 0, 0}},
                              Cardinal{{0, 1}, false, {0, 0, 1}}, Cardinal{{0, -1}, true, {0, 0, 1}},
                              Cardinal{{0, 0}, false, {0, 0, 1}}, Cardinal{{1, 1}, false, {0, 0, 1}},
                              Cardinal{{1, 0}, true, {-1, 0, 0}}})
        EXPECT_EQ(TrainSegment::CardinalForward(c.dir, c.reverse), c.out) << c.dir.ToString() << c.reverse;

    struct Snap {
        float yaw, snapped;
    };
    // Halfway yaws go to the even quarter turn: 45 is 0.5 turns and becomes 0, while 135 is 1.5
    // turns and becomes 180. Rotated forward vectors are compared because one rotation can be
    // written as different angles or quaternions.
    for (const Snap& c : {Snap{45, 0}, Snap{135, 180}, Snap{-90, 270}, Snap{300, 270}, Snap{359, 0}}) {
        const Vec3 f = TrainSegment::SnapYawToCardinal(Quat::Euler(0, c.yaw, 0)) * Vec3::forward();
        platform::testing::ExpectNear(f, Quat::Euler(0, c.snapped, 0) * Vec3::forward(), 1e-5f);
    }
    // Pitch and roll are dropped.
    platform::testing::ExpectNear(TrainSegment::SnapYawToCardinal(Quat::Euler(20, 100, -15)) * Vec3::up(), Vec3::up(),
                                  1e-5f);
}

TEST_F(TrainSegmentTest, GridDirectionOfAFacingTiesToX) {
    auto* car = Make("Car")->AddComponent<TrainHead>();
    struct Case {
        float yaw;
        Int2 dir;
    };
    // At 45 degrees the x and z parts of the forward vector are equal and x is taken; at 44
    // degrees z is larger, which gives {0, 1}.
    for (const Case& c : {Case{0, {0, 1}}, Case{90, {1, 0}}, Case{180, {0, -1}}, Case{270, {-1, 0}}, Case{45, {1, 0}},
                          Case{-45, {-1, 0}}, Case{44, {0, 1}}}) {
        car->transform().setRotation(Quat::Euler(0, c.yaw, 0));
        EXPECT_EQ(car->GetGridDirection(), c.dir) << c.yaw;
    }
}

TEST_F(TrainSegmentTest, ArrivalThresholdFollowsTheCellSize) {
    auto* loose = Make("Loose")->AddComponent<TrainHead>();
    EXPECT_FLOAT_EQ(loose->ArriveEps(), 0.1f);  // no level object known yet
    // With cells of 0.05 a threshold of 0.1 would span two whole cells, so a car would count as
    // arrived before it had moved. The threshold therefore shrinks to 0.01 here.
    Build({"##"}, {Def({1, 0}, MoveDirection::Right, 1)}, 0.05f);
    EXPECT_FLOAT_EQ(train().Head()->ArriveEps(), 0.01f);
    Build({"##"}, {Def({1, 0}, MoveDirection::Right, 1)}, 1.0f);
    EXPECT_FLOAT_EQ(train().Head()->ArriveEps(), 0.1f);
}

// Every car starts its step in the frame the leader does and the train keeps one car per cell.
TEST_F(TrainSegmentTest, FollowersRetraceTheLeaderThroughABendOneCarPerCell) {
    // The first string is the top row, so y counts upward from the last one. The rail at {0, 1}
    // gives the third body car a place around the corner.
    Build({"..#..",
           "#.#..",
           "####."},
          {Def({2, 0}, MoveDirection::Right, 3)});
    Train& t = train();
    t.SpawnBody();
    t.SpawnBody();
    ASSERT_EQ(Cells(t), (std::vector<Int2>{{2, 0}, {1, 0}, {0, 0}, {0, 1}}));  // the third car turned north
    ASSERT_EQ(t.Tail()->GetGridDirection(), Int2(0, -1));                      // facing the car in front

    std::vector<Int2> steps;
    // The event passes the cell a car is leaving and fires as its step starts, so the list shows
    // both who started and in which order.
    for (const auto& car : t.All())
        car->OnStepReached.AddListener([&steps](TrainSegment*, Int2 from) { steps.push_back(from); });

    const std::vector<Int2> route{{2, 1}, {2, 2}};
    std::vector<Int2> before = Cells(t);
    for (Int2 target : route) {
        steps.clear();
        Command(t, target, Centre(target));
        // The whole chain started at once, each car toward the cell its front neighbour leaves.
        EXPECT_EQ(steps, std::vector<Int2>(before.rbegin(), before.rend()));  // told tail first: nested
        for (size_t i = 1; i < t.All().size(); ++i)
            EXPECT_EQ(t.All()[i]->NextGridPos(), before[i - 1]) << "car " << i;
        // The frame cap keeps a train that never settles from hanging the test. Target cells are
        // compared pairwise in every frame, because two cars heading for one cell would overlap
        // even if both ended up elsewhere.
        for (int frame = 0; frame < 600 && AnyMoving(t); ++frame) {
            Step();
            std::vector<Int2> next;
            for (const auto& car : t.All()) next.push_back(car->NextGridPos());
            for (size_t i = 0; i < next.size(); ++i)
                for (size_t j = i + 1; j < next.size(); ++j) ASSERT_NE(next[i], next[j]) << "frame " << frame;
        }
        // The leader takes the target and each follower takes the cell in front of it, so the old
        // tail cell drops out. After the first step the cars stand at {2, 1}, {2, 0}, {1, 0}, {0,
        // 0}.
        std::vector<Int2> after{target};
        after.insert(after.end(), before.begin(), before.end() - 1);
        EXPECT_EQ(Cells(t), after);
        before = after;
    }
    // Each car rests on its cell centre with a quarter-turn yaw, the head facing north out of the bend.
    for (const auto& car : t.All()) {
        platform::testing::ExpectNear(car->transform().position(), Centre(car->GridPos()), 1e-5f);
        EXPECT_EQ(car->NextGridPos(), car->GridPos());
        EXPECT_EQ(car->TrailCount(), 0u);
    }
    EXPECT_EQ(t.Head()->GetGridDirection(), Int2(0, 1));
}

TEST_F(TrainSegmentTest, MoveToACellWithoutRailChangesNothing) {
    Build({"###."}, {Def({1, 0}, MoveDirection::Right, 1)});
    TrainHead* head = train().Head();
    int events = 0;
    head->OnStepReached.AddListener([&events](TrainSegment*, Int2) { ++events; });
    // {3, 0} has no rail. The refusal must also stay silent and leave the body car at rest, or the
    // train would come apart.
    head->MoveTo({3, 0});
    EXPECT_FALSE(head->IsMoving());
    EXPECT_EQ(head->NextGridPos(), Int2(1, 0));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(train().Tail()->IsMoving());
}

// The leading car already faces the way the rail goes on beyond the cell it enters.
TEST_F(TrainSegmentTest, LeaderFacingLooksOneCellBeyondTheTarget) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        Int2 input;
        Int2 facing;
    };
    // The input direction matters only at the fork. In the first row {0, 1} is ignored because the
    // rail offers a single way on, and in the last row no rail follows, so the car keeps the
    // direction of its step.
    const std::vector<Case> cases{
        {"straight on", {"#####"}, {0, 1}, {1, 0}},
        {"bend north", {"...#.", "####."}, {1, 0}, {0, 1}},
        {"bend south", {"####.", "...#."}, {1, 0}, {0, -1}},
        {"fork takes the input direction", {"...#.", "####.", "...#."}, {0, -1}, {0, -1}},
        {"end of rail keeps the step", {"####"}, {1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        // The train runs east along the row that starts with "####".
        const int rows = static_cast<int>(c.map.size());
        int trackY = 0;
        // Matches rows that begin with "####" and turns the row index into a grid y. For the bend
        // north the track is r = 1 of two rows, giving y = 0; for the bend south it is r = 0,
        // giving y = 1.
        for (int r = 0; r < rows; ++r)
            if (c.map[r].rfind("####", 0) == 0) trackY = rows - 1 - r;
        Build(c.map, {Def({2, trackY}, MoveDirection::Right, 1)});
        Train& t = train();
        t.InputDirection = c.input;
        Command(t, {3, trackY}, Centre({3, trackY}));
        ASSERT_TRUE(t.Head()->IsMoving()) << c.name;
        SCOPED_TRACE(c.name);
        // Read before any frame has run: the final facing is settled when the step starts, and the
        // car turns toward it on the way.
        platform::testing::ExpectNear(t.Head()->TargetRotation() * Vec3::forward(),
                                      TrainSegment::CardinalForward(c.facing, false), 1e-5f);
        StepUntilStill(t);
        EXPECT_EQ(t.Head()->GetGridDirection(), c.facing) << c.name;
    }
}

TEST_F(TrainSegmentTest, StepCommandsAreRefusedWhileMovingAndWhenADragReverses) {
    Build({"######"}, {Def({3, 0}, MoveDirection::Right, 1)});
    Train& t = train();
    TrainHead* head = t.Head();
    t.SetLead(head->transform().position());
    head->ProcessInputCommand({1, 0}, {4, 0});
    ASSERT_TRUE(head->IsMoving());
    head->ProcessInputCommand({1, 0}, {5, 0});  // not queued
    StepUntilStill(t);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{4, 0}, {3, 0}}));

    // Travelling east, a drag cannot send the head west into its own train...
    head->ProcessInputCommand({-1, 0}, {3, 0});
    EXPECT_FALSE(head->IsMoving());
    // ...but the auto-run may.
    t.IsAutoMove = true;
    // The command is the same one that was just refused, so the flag set above is all that decides
    // the outcome.
    head->ProcessInputCommand({-1, 0}, {3, 0});
    EXPECT_TRUE(head->IsMoving());
    EXPECT_EQ(head->NextGridPos(), Int2(3, 0));
}

TEST_F(TrainSegmentTest, ReverseModeRunsTailFirstWithEveryCarFacingTheHeadEnd) {
    Build({"#######"}, {Def({5, 0}, MoveDirection::Right, 3)});
    Train& t = train();
    t.SpawnBody();
    t.SpawnBody();
    ASSERT_EQ(Cells(t), (std::vector<Int2>{{5, 0}, {4, 0}, {3, 0}, {2, 0}}));
    // The target lies one cell from the tail at {2, 0} and four from the head at {5, 0}, so the
    // tail becomes leader and the train runs in reverse.
    Command(t, {1, 0}, Centre({1, 0}));
    ASSERT_EQ(t.CurrentMode(), MovementMode::Reverse);
    ASSERT_EQ(t.Leader(), t.Tail());
    EXPECT_EQ(t.TravelDirection(), Int2(-1, 0));
    for (const auto& car : t.All()) EXPECT_TRUE(car->IsMoving());
    StepUntilStill(t);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    // The cars travel west but still face east, backing up rather than turning round. The bound of
    // 0.99 allows about eight degrees of yaw.
    for (const auto& car : t.All()) EXPECT_EQ(car->transform().forward().x > 0.99f, true);
}

}  // namespace
}  // namespace Game::Scripts
