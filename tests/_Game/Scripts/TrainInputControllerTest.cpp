#include "_Game/Scripts/TrainInputController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/DragFixture.h"

namespace Game::Scripts {
namespace {

using platform::Int2;
using platform::Vec3;

class TrainInputControllerTest : public testing::DragFixture {
protected:
    /// What a release does: the drag chose the leading end and pointed in dir.
    using DragFixture::Release;
    void Release(Train& t, bool tailLeads, Int2 dir) {
        TrainSegment* end = tailLeads ? static_cast<TrainSegment*>(t.Tail()) : t.Head();
        t.SetLead(end->transform().position());
        t.InputDirection = dir;
        t.AutoMove();
    }
    void RunOut(Train& t, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && (t.IsMoving || AnyMoving(t)); ++i) Step();
    }
};

TEST_F(TrainInputControllerTest, ARunFollowsTheOnlyWayOnAndStopsBeforeForks) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        TrainDef train;
        bool tailLeads;
        Int2 dir;
        std::vector<Int2> cells;  // where the train stands afterwards, head first
    };
    const std::vector<Case> cases{
        {"five free cells straight on", {"########"}, Def({2, 0}, MoveDirection::Right), false, {1, 0},
         {{7, 0}, {6, 0}}},
        {"a fork two cells ahead", {"....#", "#####", "....#"}, Def({2, 1}, MoveDirection::Right), false, {1, 0},
         {{3, 1}, {2, 1}}},
        {"released at a fork: the drag direction", {"..#..", "#####", "..#.."}, Def({2, 1}, MoveDirection::Right),
         false, {0, 1}, {{2, 2}, {2, 1}}},
        {"released at a fork toward no free cell", {"..#..", "#####", "..#.."}, Def({2, 1}, MoveDirection::Right),
         false, {-1, 0}, {{2, 1}, {1, 1}}},
        {"a single way against the drag direction", {"#####"}, Def({1, 0}, MoveDirection::Right), false, {0, 1},
         {{4, 0}, {3, 0}}},
        {"around a bend", {"...#", "...#", "####"}, Def({1, 0}, MoveDirection::Right), false, {1, 0},
         {{3, 2}, {3, 1}}},
        {"tail first", {"######"}, Def({4, 0}, MoveDirection::Right), true, {-1, 0}, {{1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        BuildWithInput(c.map, {c.train});
        Train& t = train();
        Release(t, c.tailLeads, c.dir);
        RunOut(t);
        EXPECT_EQ(Cells(t), c.cells) << c.name;
        // At the end the train gives up its leader and counts as stopped.
        EXPECT_EQ(t.Leader(), nullptr) << c.name;
        EXPECT_FALSE(t.IsMoving) << c.name;
        EXPECT_FALSE(t.IsAutoMove) << c.name;
        EXPECT_TRUE(t.IsResetLead()) << c.name;
    }
}

TEST_F(TrainInputControllerTest, ARunIsMarkedMovingAndAutoWhileItSteps) {
    BuildWithInput({"######"}, {Def({1, 0}, MoveDirection::Right)});
    Train& t = train();
    Release(t, false, {1, 0});
    EXPECT_EQ(t.InputController()->Path(), (std::vector<Int2>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_TRUE(t.IsMoving);
    EXPECT_TRUE(t.IsAutoMove);
    EXPECT_TRUE(t.Head()->IsMoving());  // the first step starts at the release
}

TEST_F(TrainInputControllerTest, AClosedLoopRunsUpToTheTrainsOwnTail) {
    // A ring of ten cells holding a train of three cars.
    BuildWithInput({"####", "#..#", "####"}, {Def({2, 0}, MoveDirection::Right)});
    Train& t = train();
    t.SpawnBody();
    ASSERT_EQ(Cells(t), (std::vector<Int2>{{2, 0}, {1, 0}, {0, 0}}));
    Release(t, false, {1, 0});
    EXPECT_EQ(t.InputController()->Path().size(), 8u);  // its own cell and the seven free ones
    RunOut(t);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{0, 1}, {0, 2}, {1, 2}}));
}

TEST_F(TrainInputControllerTest, ARunEndsWhereTheLeaderStandsWhenAnotherTrainEntersTheNextCell) {
    BuildWithInput({"...#..", "...#..", "######"},
                   {Def({1, 0}, MoveDirection::Right), Def({3, 1}, MoveDirection::Down, 1, ColorType::Red)});
    Train& a = train(0);
    Train& b = train(1);
    ASSERT_EQ(Cells(b), (std::vector<Int2>{{3, 1}, {3, 2}}));
    Release(a, false, {1, 0});
    ASSERT_EQ(a.InputController()->Path(), (std::vector<Int2>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    // B drives into the crossing while A is still on its first step.
    b.SetLead(b.Head()->transform().position());
    b.HandleInput({0, -1}, {3, 0});
    RunOut(a);
    EXPECT_EQ(Cells(a), (std::vector<Int2>{{2, 0}, {1, 0}}));
    EXPECT_EQ(b.Head()->GridPos(), Int2(3, 0));
}

TEST_F(TrainInputControllerTest, ATapWithoutASwipeStartsNothing) {
    BuildWithInput({"#####"}, {Def({1, 0}, MoveDirection::Right)});
    Train& t = train();
    Press(Centre({1, 0}));
    Release();
    Step(30);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{1, 0}, {0, 0}}));
    EXPECT_FALSE(t.IsMoving);
    EXPECT_TRUE(t.InputController()->Path().empty());
}

// One drag end to end: take the train, swipe it one cell, lift the finger; it runs on by itself.
TEST_F(TrainInputControllerTest, ADraggedTrainRunsOnAfterTheRelease) {
    BuildWithInput({"...#", "...#", "####"}, {Def({1, 0}, MoveDirection::Right)});
    Train& t = train();
    Press(Centre({1, 0}));
    Drag(Centre({2, 0}) + Vec3(0.1f, 0, 0), 10);
    EXPECT_EQ(t.Head()->NextGridPos(), Int2(2, 0));
    Release();
    RunOut(t);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{3, 2}, {3, 1}}));
    EXPECT_EQ(t.Leader(), nullptr);
}

}  // namespace
}  // namespace Game::Scripts
