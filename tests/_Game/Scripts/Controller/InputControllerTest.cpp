#include "_Game/Scripts/Controller/InputController.h"

#include <gtest/gtest.h>

#include <vector>

#include "_Game/DragFixture.h"
#include "_Game/Scripts/TrainInputController.h"

namespace Game::Scripts::Controller {
namespace {

using platform::Int2;
using platform::Vec3;

class InputControllerTest : public testing::DragFixture {
protected:
    /// Cells the head was sent to, in order.
    std::vector<Int2> commands;
    void Record(Train& t) {
        t.Head()->OnStepReached.AddListener([this](TrainSegment* car, Int2) { commands.push_back(car->NextGridPos()); });
    }
};

TEST_F(InputControllerTest, LockedOrClearedTrainsCannotBeTaken) {
    for (bool locked : {true, false}) {
        TrainDef def = Def({2, 0}, MoveDirection::Right);
        def.countUnlock = locked ? 3 : 0;
        BuildWithInput({"#####"}, {def});
        Train& t = train();
        t.IsClear = !locked;
        Record(t);
        Press(Centre({2, 0}));
        EXPECT_EQ(input().CurrentTrain(), nullptr);
        Drag(Centre({4, 0}), 20);
        Release();
        EXPECT_TRUE(commands.empty());
        EXPECT_EQ(t.Leader(), nullptr);
    }
}

TEST_F(InputControllerTest, TheFingerMustSwipeThenLeaveTheLeaderBeforeACommand) {
    BuildWithInput({"#####"}, {Def({2, 0}, MoveDirection::Right)});
    Train& t = train();
    Record(t);
    const Vec3 start = Centre({2, 0});
    Press(start);
    ASSERT_EQ(input().CurrentTrain(), &t);
    Drag(start + Vec3(0.17f, 0, 0));  // under √0.03 ≈ 0.173: not a swipe yet
    EXPECT_EQ(t.Leader(), nullptr);
    Drag(start + Vec3(0.18f, 0, 0));  // a swipe: the leader is chosen, but the finger is still over it
    EXPECT_EQ(t.Leader(), t.Head());
    Drag(start + Vec3(0.45f, 0, 0));
    EXPECT_TRUE(commands.empty());
    Drag(start + Vec3(0.55f, 0, 0));
    EXPECT_EQ(commands, (std::vector<Int2>{{3, 0}}));
    EXPECT_TRUE(t.IsMoving);
    EXPECT_EQ(t.InputDirection, Int2(1, 0));
}

TEST_F(InputControllerTest, EachCellIsCommandedOnceInARow) {
    BuildWithInput({"######"}, {Def({2, 0}, MoveDirection::Right)});
    Train& t = train();
    Record(t);
    Press(Centre({2, 0}));
    // Back and forth over the next cell while the head drives into it.
    for (float dx : {0.8f, 1.0f, 0.7f, 1.2f, 0.9f}) Drag(Centre({2, 0}) + Vec3(dx, 0, 0), 3);
    StepUntilStill(t);
    EXPECT_EQ(commands, (std::vector<Int2>{{3, 0}}));
    Drag(Centre({4, 0}) + Vec3(0.3f, 0, 0), 30);
    EXPECT_EQ(commands, (std::vector<Int2>{{3, 0}, {4, 0}}));
    Release();
}

TEST_F(InputControllerTest, AmongSeveralFreeCellsTheFingerPicksByDirectionThenByAngle) {
    // The head at (1, 2) looks left; its body car holds the cell to its right. Up and Left are free.
    // The grid is 9 wide, so the head stands at world (-3, 0, 0).
    BuildWithInput({".........",
                    ".#.......",
                    "###......",
                    ".........",
                    "........."},
                   {Def({1, 2}, MoveDirection::Left)});
    Train& t = train();
    ASSERT_EQ(Cells(t), (std::vector<Int2>{{1, 2}, {2, 2}}));
    Press(Centre({1, 2}));
    t.SetLead(Centre({1, 2}));
    ASSERT_EQ(t.Leader(), t.Head());
    struct Case {
        Int2 dirPoint;
        Vec3 finger;
        bool found;
        Int2 cell;
    };
    const std::vector<Case> cases{
        {{0, 1}, {-3, 0, 2}, true, {1, 3}},      // straight at a candidate
        {{1, 0}, {-2, 0, 0}, true, {0, 2}},      // right of the head: angles are taken from the world origin
        {{1, 0}, {-1, 0, 1}, true, {1, 3}},      // equal angles: Up comes first
        {{1, 0}, {2, 0, 3}, true, {1, 3}},
        {{1, 0}, {-2.6f, 0, 0.2f}, false, {}},   // within 0.5 of the head
    };
    for (const Case& c : cases) {
        const auto [found, cell] = input().TryGetCheckedTargetCell(c.dirPoint, c.finger);
        EXPECT_EQ(found, c.found) << c.finger.ToString();
        if (c.found) {
            EXPECT_EQ(cell, c.cell) << c.finger.ToString();
        }
    }
    EXPECT_FLOAT_EQ(InputController::GetAngleByAxis({0, 1}, {1, 5, 0}), 90.0f);  // y of the point is ignored
    EXPECT_FLOAT_EQ(InputController::GetAngleByAxis({0, 1}, {0, 0, 0}), 0.0f);
}

// The auto-run can give up the leader while the finger is still down; the drag picks one afresh.
TEST_F(InputControllerTest, ADragWhoseTrainLostItsLeaderGoesOnAfterChoosingAgain) {
    BuildWithInput({"#######"}, {Def({2, 0}, MoveDirection::Right)});
    Train& t = train();
    Record(t);
    Press(Centre({2, 0}));
    Drag(Centre({3, 0}) + Vec3(0.2f, 0, 0), 30);
    ASSERT_EQ(commands, (std::vector<Int2>{{3, 0}}));
    t.InputController()->ResetTrain();
    Drag(Centre({4, 0}) + Vec3(0.2f, 0, 0), 30);
    EXPECT_EQ(t.Leader(), t.Head());
    EXPECT_EQ(commands, (std::vector<Int2>{{3, 0}, {4, 0}}));
    Release();
    EXPECT_EQ(input().CurrentTrain(), nullptr);
}

}  // namespace
}  // namespace Game::Scripts::Controller
