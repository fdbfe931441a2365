/*
 * Exercises a train from placement to destruction: its passenger count and ice lock, where new
 * body cars go and when they appear, which end leads, and which commands move it. Each test builds
 * a small text map with train definitions, then calls the train directly. Movement needs a fixed
 * order: SetLead picks the head or the tail as leader from a world point, and only then does
 * HandleInput have something to move. Steps are reported through OnStepReached while HandleInput
 * is still running, and time-based effects advance only with Step.
 */
#include "_Game/Scripts/Train.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/LevelFixture.h"
#include "_Game/Scripts/Component/RailVisual.h"
#include "_Game/Scripts/PosCharacter.h"
#include "platform/ExpectVec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts {
namespace {

using platform::Int2;
using platform::Vec3;

class TrainTest : public testing::LevelFixture {};

TEST_F(TrainTest, SetUpPlacesTheHeadAndOneBodyCarAndCountsThePassengersNeeded) {
    TrainDef iced = Def({4, 0}, MoveDirection::Left, 8, ColorType::Red);
    // The count is shown on every car of the train and holds it locked until it reaches zero.
    iced.countUnlock = 2;
    Build({"######", "######"}, {Def({2, 1}, MoveDirection::Right), iced});
    Train& plain = train(0);
    EXPECT_EQ(Cells(plain), (std::vector<Int2>{{2, 1}, {1, 1}}));
    // The total comes from the train's maximum of 8 body cars, not from the single one placed so
    // far.
    EXPECT_EQ(plain.TotalUser(), 32);  // 4 seats × 8 body cars
    EXPECT_EQ(plain.Tail()->posCharacter().size(), 4u);
    platform::WorldText* counter = plain.Head()->CountCharacter();
    EXPECT_EQ(counter->text(), "32");
    EXPECT_TRUE(counter->gameObject().activeSelf());
    EXPECT_FALSE(plain.Head()->ObjIce()->activeSelf());

    Train& t = train(1);
    // Facing left, the train has its body to the right of the head.
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{4, 0}, {5, 0}}));
    EXPECT_TRUE(t.IsLock());
    EXPECT_FALSE(t.Head()->CountCharacter()->gameObject().activeSelf());  // hidden while iced
    for (const auto& car : t.All()) {
        EXPECT_TRUE(car->IsLock());
        EXPECT_TRUE(car->ObjIce()->activeSelf());
        EXPECT_EQ(car->CountBlock()->text(), "2");
    }
    // Lowering the count updates the text but does not unlock; only zero does, and it then frees
    // every car and brings the passenger counter back.
    t.SetCountUnlock(1);
    EXPECT_EQ(t.Tail()->CountBlock()->text(), "1");
    EXPECT_TRUE(t.IsLock());
    t.SetCountUnlock(0);
    EXPECT_FALSE(t.IsLock());
    for (const auto& car : t.All()) {
        EXPECT_FALSE(car->IsLock());
        EXPECT_FALSE(car->ObjIce()->activeSelf());
    }
    EXPECT_TRUE(t.Head()->CountCharacter()->gameObject().activeSelf());
}

// A tail whose car in front lies east: west of the tail, else north, else south; never a cell
// where a car of another uncleared train stands.
TEST_F(TrainTest, ANewBodyCarGoesStraightOnBehindTheTailThenLeftThenRight) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        bool blockNorth;
        bool found;
        Int2 cell;
    };
    const std::vector<Case> cases{
        {"west", {"###", "###", "###"}, false, true, {0, 1}},
        {"north", {"###", ".##", "###"}, false, true, {1, 2}},
        {"south past another train", {"###", ".##", "###"}, true, true, {1, 0}},
        {"nowhere", {"...", ".##", "..."}, false, false, {}},
    };
    for (const Case& c : cases) {
        // The tail starts at (1, 1) with the head to its east, so each map opens or closes the
        // cells around (1, 1).
        std::vector<TrainDef> trains{Def({2, 1}, MoveDirection::Right, 8)};
        // A lone head facing off the map: it gets no body car.
        if (c.blockNorth) trains.push_back(Def({1, 2}, MoveDirection::Down, 8, ColorType::Green));
        Build(c.map, trains);
        Train& t = train();
        ASSERT_EQ(Cells(t), (std::vector<Int2>{{2, 1}, {1, 1}})) << c.name;
        const auto [found, cell] = t.IsCheckSpawnBody();
        EXPECT_EQ(found, c.found) << c.name;
        // The cell is compared only when one was found; the "nowhere" row has no meaningful cell.
        if (found) {
            EXPECT_EQ(cell, c.cell) << c.name;
        }
        t.SpawnBody();
        // SpawnBody has to agree with the check before it: one more car if a cell was found,
        // otherwise no change.
        EXPECT_EQ(t.Bodies().size(), c.found ? 2u : 1u) << c.name;
        if (c.found) {
            EXPECT_EQ(t.Tail()->GridPos(), c.cell) << c.name;
        }
    }
}

TEST_F(TrainTest, BodyCarsStopAtTheTrainsOwnMaximum) {
    // Five cells of track leave room for a third body car, so only the maximum of 2 can stop the
    // second call.
    Build({"#####"}, {Def({4, 0}, MoveDirection::Right, 2)});
    Train& t = train();
    t.SpawnBody();
    t.SpawnBody();
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{4, 0}, {3, 0}, {2, 0}}));
    EXPECT_TRUE(t.IsSpawnFull());
}

TEST_F(TrainTest, CarsAddedInABurstAppearOneAfterAnother) {
    Build({"######"}, {Def({5, 0}, MoveDirection::Right)});
    Train& t = train();
    ASSERT_EQ(t.Tail()->Duration(), 0.0f);
    ASSERT_TRUE(t.Tail()->Visual()->gameObject().activeSelf());  // the first car shows at once
    // Taken before spawning, because Tail() returns a different car afterwards.
    Component::RailVisual* firstTailArrows = t.Tail()->RailVisual();
    t.SpawnBody();
    t.SpawnBody();
    t.SpawnBody();
    ASSERT_EQ(t.Bodies().size(), 4u);
    const float start = platform::Time::time();
    for (size_t i = 1; i < 4; ++i) {
        // Each car waits behind the one queued before it: 0.15 s, 0.30 s and 0.45 s for cars 1 to
        // 3.
        EXPECT_NEAR(t.Bodies()[i]->Duration(), 0.15f * static_cast<float>(i), 1e-5f);
        EXPECT_FALSE(t.Bodies()[i]->Visual()->gameObject().activeSelf());
    }
    EXPECT_NEAR(t.LastSpawnTime(), start + 0.45f, 1e-5f);
    // The first body car is no longer the tail, so its arrows must be off.
    for (auto* arrow : {firstTailArrows->ArrowUp(), firstTailArrows->ArrowLeft(), firstTailArrows->ArrowRight()})
        EXPECT_FALSE(arrow->activeSelf());

    // 60 frames a second: the cars show at 0.15 s, 0.30 s and 0.45 s, then scale in over 0.2 s.
    std::vector<int> shownAt(4, -1);
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        for (size_t i = 1; i < 4; ++i)
            if (shownAt[i] < 0 && t.Bodies()[i]->Visual()->gameObject().activeSelf()) shownAt[i] = frame;
    }
    // 0.15 s is 9 frames, so the cars are due at frames 9, 18 and 27, with one frame allowed for
    // rounding.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(shownAt[i], 9 * i, 1) << "car " << i;
    for (const auto& body : t.Bodies()) platform::testing::ExpectNear(body->transform().localScale(), Vec3::one(), 1e-5f);
}

TEST_F(TrainTest, LeaderChoiceKeepsItsEndWithinTheMargin) {
    Build({"######"}, {Def({4, 0}, MoveDirection::Right)});
    Train& t = train();
    t.SpawnBody();
    t.SpawnBody();
    ASSERT_EQ(t.Bodies().size(), 3u);
    const Vec3 head = t.Head()->transform().position();
    const Vec3 tail = t.Tail()->transform().position();
    // Moving the point by d from the middle changes the difference between its two distances by
    // 2d. At 0.375 the difference is exactly the margin of 0.75, which still keeps the leader; at
    // 0.4 it is 0.8 and the lead changes.
    const Vec3 mid = (head + tail) * 0.5f;
    const Vec3 east{1, 0, 0};
    // With 3 body cars the margin is 0.75: the point may go 0.375 past the middle.
    struct Case {
        bool reset;
        Vec3 point;
        TrainSegment* leader;
    };
    // The order of the rows matters: a row without a reset starts with the leader the previous row
    // left.
    const std::vector<Case> cases{
        {true, mid, t.Tail()},                     // equal distances: a fresh choice takes the tail
        {false, mid + east * 0.375f, t.Tail()},    // nearer the head, inside the margin: kept
        {false, mid + east * 0.4f, t.Head()},      // past it: the head
        {false, mid - east * 0.375f, t.Head()},    // kept
        {true, mid - east * 0.1f, t.Tail()},       // a fresh choice ignores the margin
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        t.SetResetLead(cases[i].reset);
        t.SetLead(cases[i].point);
        EXPECT_EQ(t.Leader(), cases[i].leader) << "case " << i;
        EXPECT_EQ(t.CurrentMode(), cases[i].leader == t.Tail() ? MovementMode::Reverse : MovementMode::Forward);
    }
}

TEST_F(TrainTest, ATrainWithoutABodyCarIsLedByItsHead) {
    // The cell behind the head has no track, so the train starts without a body car.
    Build({".###"}, {Def({1, 0}, MoveDirection::Right)});
    Train& t = train();
    ASSERT_EQ(t.Tail(), nullptr);
    EXPECT_EQ(t.All().size(), 1u);
    // The point is far behind the head, where a tail would win if there were one.
    t.SetLead(level().GetWorldCenterOfCell({0, 0}) - Vec3(5, 0, 0));
    EXPECT_EQ(t.Leader(), t.Head());
    EXPECT_EQ(t.CurrentMode(), MovementMode::Forward);
    t.HandleInput({1, 0}, {2, 0});
    StepUntilStill(t);
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{2, 0}}));
    EXPECT_EQ(t.TravelDirection(), Int2(1, 0));
    // A body car added now goes behind the head, not behind the cell it started on.
    t.SpawnBody();
    EXPECT_EQ(Cells(t), (std::vector<Int2>{{2, 0}, {1, 0}}));
}

TEST_F(TrainTest, CommandsToTheLeadersOwnCellOrAClearedTrainMoveNothing) {
    Build({"#####"}, {Def({2, 0}, MoveDirection::Right)});
    Train& t = train();
    int steps = 0;
    // Counts steps of the head, which is the leader once SetLead has been given its position.
    t.Head()->OnStepReached.AddListener([&steps](TrainSegment*, Int2) { ++steps; });
    t.HandleInput({1, 0}, {3, 0});  // no leader yet
    t.SetLead(t.Head()->transform().position());
    t.HandleInput({1, 0}, {2, 0});
    t.IsClear = true;
    t.HandleInput({1, 0}, {3, 0});
    EXPECT_EQ(steps, 0);
    t.IsClear = false;
    // The same command now works, which shows that the listener was connected and that the cleared
    // flag alone blocked the previous call. The count is read without a Step, so the event fires
    // inside HandleInput.
    t.HandleInput({1, 0}, {3, 0});
    EXPECT_EQ(steps, 1);
}

// A listener that takes the whole train away in the middle of a chain of steps.
TEST_F(TrainTest, ATrainDestroyedByAStepListenerStopsCleanly) {
    Build({"######"}, {Def({3, 0}, MoveDirection::Right)});
    Train& t = train();
    // A second body car makes the one with the listener a middle car, with another still behind
    // it.
    t.SpawnBody();
    // The object's address is taken up front, and the train reference must not be used after
    // HandleInput, since the train is gone by then.
    platform::GameObject* object = &t.gameObject();
    t.Bodies()[0]->OnStepReached.AddListener(
        [object](TrainSegment*, Int2) { platform::GameObject::DestroyImmediate(object); });
    t.SetLead(t.Head()->transform().position());
    t.HandleInput({1, 0}, {4, 0});
    // The level may either drop the entry or keep an empty one; both count as no train.
    EXPECT_TRUE(level().Trains().empty() || !level().Trains()[0]);
    Step(30);
    // The cell the head was sent to must not stay occupied by a destroyed train.
    EXPECT_FALSE(level().HasTrain({4, 0}));
}

}  // namespace
}  // namespace Game::Scripts
