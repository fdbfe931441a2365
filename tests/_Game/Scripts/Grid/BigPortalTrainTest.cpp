#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Grid/BigPortalTrain.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainBodyAnim.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainHeadAnim.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace Game::Scripts::Grid {
namespace {

using platform::Int2;

/// A rail along the bottom row with a spur up from (3, 0); the portal train (4, 0) faces left, so
/// its exit cell is (3, 0). `more` adds trains to the level.
std::string Level(const std::string& colors, const std::string& trains = "",
                  const std::vector<std::string>& map = {". . . = .", ". . . = .", "= = = = ="}) {
    std::string rows;
    for (const auto& row : map) rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    return R"({ "ConfigTime": 1, "map": [ )" + rows + R"( ], "trains": [ )" + trains + R"( ],
                "portalTrains": [ { "cell": [4, 0], "facing": "Left", "colors": )" +
           colors + " } ] }";
}

class BigPortalTrainTest : public testing::BoardFixture {
protected:
    BigPortalTrain& Portal(Int2 cell = {4, 0}) {
        return *dynamic_cast<BigPortalTrain*>(level().GetCell(cell));
    }
    static std::vector<Int2> Cells(const Train& t) {
        std::vector<Int2> out;
        for (const auto& car : t.All()) out.push_back(car->GridPos());
        return out;
    }
    /// One step of the train's head, as a drag gives it, then frames until it has arrived.
    void Drive(Train& t, Int2 to) {
        t.SetLead(t.Head()->transform().position());
        t.HandleInput(to - t.Head()->GridPos(), to);
        for (int i = 0; i < 120; ++i) {
            bool moving = false;
            for (const auto& car : t.All()) moving = moving || car->IsMoving();
            if (!moving) return;
            Step();
        }
    }
};

TEST_F(BigPortalTrainTest, TrainsAreReleasedInTurnEachOnceTheOneBeforeHasLeftTheExitCell) {
    Load(Level(R"(["Red", "Blue"])"));
    BigPortalTrain& portal = Portal();
    Step();
    EXPECT_EQ(portal.CountBlock()->_countBlock, 2);
    EXPECT_EQ(portal.GirdPosTrain(), Int2(3, 0));
    ASSERT_EQ(level().Trains().size(), 1u);
    Train& red = train(0);
    EXPECT_EQ(portal.CurrentTrain(), &red);
    EXPECT_EQ(red.ColorType(), ColorType::Red);
    EXPECT_EQ(red.Pos(), Int2(3, 0));
    // The head looks the portal's way; its first body car stands on the portal's own rail.
    EXPECT_EQ(red.Head()->GetGridDirection(), Int2(-1, 0));
    EXPECT_EQ(Cells(red), (std::vector<Int2>{{3, 0}, {4, 0}}));
    EXPECT_EQ(portal.Colors(), std::vector<ColorType>{ColorType::Blue});

    Drive(red, {3, 1});  // up the spur: the body car is still on the exit cell
    Step(10);
    EXPECT_EQ(level().Trains().size(), 1u);
    EXPECT_FALSE(portal.IsCheck());

    // The blue train comes in the first frame that starts with the red one's last car off the exit cell.
    red.SetLead(red.Head()->transform().position());
    red.HandleInput({0, 1}, {3, 2});
    int left = -1, released = -1;
    for (int frame = 1; frame <= 120 && released < 0; ++frame) {
        Step();
        if (left < 0 && red.Bodies()[0]->GridPos() != Int2(3, 0)) left = frame;
        if (level().Trains().size() == 2) released = frame;
    }
    ASSERT_GT(left, 0);
    EXPECT_EQ(released, left + 1);
    ASSERT_EQ(level().Trains().size(), 2u);
    EXPECT_EQ(Cells(red), (std::vector<Int2>{{3, 2}, {3, 1}}));
    Train& blue = train(1);
    EXPECT_EQ(blue.ColorType(), ColorType::Blue);
    EXPECT_EQ(portal.CurrentTrain(), &blue);
    EXPECT_EQ(portal.CountBlock()->_countBlock, 1);
    Step();
    EXPECT_EQ(Cells(blue), (std::vector<Int2>{{3, 0}, {4, 0}}));
    EXPECT_TRUE(portal.Colors().empty());
    EXPECT_TRUE(level().HasRail({4, 0}));
}

TEST_F(BigPortalTrainTest, AfterTheLastTrainHasLeftThePortalsRailIsGoneAndNoTrainCanEnterIt) {
    Load(Level(R"(["Red"])"));
    Step();
    Train& red = train(0);
    platform::GameObject* piece = nullptr;
    for (const auto& entry : level().PlacedRailList())
        if (entry.position == Int2(4, 0)) piece = entry.tile.get();
    ASSERT_NE(piece, nullptr);
    Drive(red, {2, 0});
    EXPECT_TRUE(level().HasRail({4, 0}));  // the body car is on the exit cell
    Drive(red, {1, 0});
    Step();
    EXPECT_FALSE(level().HasRail({4, 0}));
    EXPECT_FALSE(piece->activeSelf());  // nor is it drawn
    EXPECT_EQ(Portal().CountBlock()->_countBlock, 0);
    Step(5);  // later frames find nothing more to remove
    EXPECT_EQ(level().Trains().size(), 1u);
    // Back to the exit cell, then a try onto the portal: refused.
    Drive(red, {2, 0});
    Drive(red, {3, 0});
    red.SetLead(red.Head()->transform().position());
    red.HandleInput({1, 0}, {4, 0});
    Step(30);
    EXPECT_EQ(red.Head()->GridPos(), Int2(3, 0));
}

TEST_F(BigPortalTrainTest, WithItsQueueUsedUpItKeepsItsRailWhileATrainStandsOnTheExitCell) {
    // Train A starts on the exit cell, its body car on the spur; the queue is empty.
    Load(Level("[]", R"({ "id": "A", "color": "Green", "facing": "Down", "configCountBody": 1 })",
               {". . . = .", ". . . = .", "= = = A ="}));
    Step(5);
    Train& a = train(0);
    ASSERT_EQ(Cells(a), (std::vector<Int2>{{3, 0}, {3, 1}}));
    EXPECT_TRUE(level().HasRail({4, 0}));
    Drive(a, {2, 0});
    Step(5);
    EXPECT_TRUE(level().HasRail({4, 0}));  // its body car is on the exit cell now
    Drive(a, {1, 0});
    Step();
    EXPECT_FALSE(level().HasRail({4, 0}));
    EXPECT_EQ(level().Trains().size(), 1u);  // nothing released
}

TEST_F(BigPortalTrainTest, ATrainIsReleasedOnlyOntoAFreeExitCellAndHoldsItFromItsMaking) {
    // Red, released first, is put up the spur out of the way; train A waits at (2, 0), beside the
    // exit cell. The portal looks again at once, before any frame.
    struct Case {
        const char* what;
        bool aEnters;  // A's head is on its way into the exit cell
    };
    for (const Case& c : {Case{"the exit cell is free", false}, Case{"A is entering the exit cell", true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load(Level(R"(["Red", "Blue"])", R"({ "id": "A", "color": "Green", "facing": "Right", "configCountBody": 1 })",
                   {". . . = .", ". . . = .", "= = A = ="}));
        Step();
        Train& a = train(0);
        Train& red = train(1);
        red.Head()->SnapToCell({3, 2});
        red.All()[1]->SnapToCell({3, 1});
        if (c.aEnters) a.Head()->MoveTo({3, 0});
        Portal().Update();
        ASSERT_EQ(level().Trains().size(), c.aEnters ? 2u : 3u);
        if (c.aEnters) continue;
        // Blue's head stands on the exit cell before its first frame, and keeps A off it.
        EXPECT_EQ(Cells(train(2)), (std::vector<Int2>{{3, 0}}));
        EXPECT_TRUE(level().HasTrain({3, 0}));
    }
}

TEST_F(BigPortalTrainTest, AReleasedHeadLooksTheWayThePortalFacesWithItsBodyCarOnThePortal) {
    // Portals on the four arms of a cross, each facing the middle cell (2, 2).
    const std::vector<std::string> map = {". . = . .", ". . = . .", "= = = = =", ". . = . .", ". . = . ."};
    struct Case {
        Int2 cell;
        const char* facing;
        Int2 step;
    };
    const std::vector<Case> cases = {{{2, 3}, "Down", {0, -1}},
                                     {{2, 1}, "Up", {0, 1}},
                                     {{3, 2}, "Left", {-1, 0}},
                                     {{1, 2}, "Right", {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        std::string rows;
        for (const auto& row : map) rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
        Load(R"({ "ConfigTime": 1, "map": [ )" + rows + R"( ], "portalTrains": [ { "cell": [)" +
             std::to_string(c.cell.x) + ", " + std::to_string(c.cell.y) + R"(], "facing": ")" + c.facing +
             R"(", "colors": ["Yellow"] } ] })");
        Step();
        ASSERT_EQ(level().Trains().size(), 1u);
        Train& t = train(0);
        EXPECT_EQ(t.Head()->GetGridDirection(), c.step);
        EXPECT_EQ(Cells(t), (std::vector<Int2>{{2, 2}, c.cell}));
        // Made by the recipe of every train, with the cars' animation.
        EXPECT_NE(t.Head()->gameObject().GetComponent<TrainHeadAnim>(), nullptr);
        EXPECT_NE(t.Bodies().at(0)->gameObject().GetComponent<TrainBodyAnim>(), nullptr);
        const platform::Vec3 forward =
            BigPortalTrain::RotationFor(Portal(c.cell).Direction()) * platform::Vec3::forward();
        EXPECT_NEAR(forward.x, static_cast<float>(c.step.x), 1e-5f);
        EXPECT_NEAR(forward.z, static_cast<float>(c.step.y), 1e-5f);
        platform::GameObject::DestroyImmediate(&level().gameObject());
    }
}

TEST_F(BigPortalTrainTest, TheLevelCanGoBetweenReleasesOrInTheFrameOfARelease) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        Load(Level(R"(["Red", "Blue", "Green"])"));
        Step();
        Train& red = train(0);
        Drive(red, {3, 1});
        red.SetLead(red.Head()->transform().position());
        red.HandleInput({0, 1}, {3, 2});
        if (immediate) {
            platform::GameObject::DestroyImmediate(&level().gameObject());
        } else {
            // Queued for the end of the frame in which the next train comes.
            for (int i = 0; i < 120 && level().Trains().size() == 1; ++i) Step();
            ASSERT_EQ(level().Trains().size(), 2u) << "the blue train is released";
            platform::GameObject::Destroy(&level().gameObject());
        }
        Step(30);
        // The level went with everything it made: no portal is left to release a train, and none
        // came after it, on its own or into a new level.
        EXPECT_EQ(RuleController::GridGlobal::Instance(), nullptr);
        EXPECT_TRUE(platform::GameObject::FindObjectsOfType<BigPortalTrain>(true).empty());
        EXPECT_TRUE(platform::GameObject::FindObjectsOfType<Train>(true).empty());
        EXPECT_TRUE(platform::GameObject::FindObjectsOfType<TrainSegment>(true).empty());
    }
}

/// In a played level, portal-made trains count their body cars like authored ones.
class BigPortalTrainPlayTest : public testing::PlayFixture {};

TEST_F(BigPortalTrainPlayTest, EveryReleasedTrainsBodyCarsCountAgainstTheLevelsLimit) {
    Levels({Grid::Level(R"(["Red", "Blue"])",
                        R"({ "id": "A", "color": "Green", "facing": "Right", "configCountBody": 2 })",
                        {"= A = . .", ". . . = .", ". . . = .", "= = = = ="})});
    Controller::GamePlayController& gp = Load(1);
    Step();
    auto* level = RuleController::GridGlobal::Instance();
    ASSERT_EQ(level->Trains().size(), 2u);
    EXPECT_FLOAT_EQ(gp.CurrentCountBody(), 2.0f);  // the first car of A and of the red train
    Train& red = *level->Trains()[1];
    red.SetLead(red.Head()->transform().position());
    red.HandleInput({0, 1}, {3, 1});
    Step(30);
    red.SetLead(red.Head()->transform().position());
    red.HandleInput({0, 1}, {3, 2});
    float before = gp.CurrentCountBody();
    for (int i = 0; i < 120 && level->Trains().size() == 2; ++i) {
        before = gp.CurrentCountBody();
        Step();
    }
    ASSERT_EQ(level->Trains().size(), 3u);
    Step();  // the blue train sets itself up: its first body car
    EXPECT_EQ(level->Trains()[2]->Bodies().size(), 1u);
    EXPECT_FLOAT_EQ(gp.CurrentCountBody(), before + 1);
}

TEST_F(BigPortalTrainPlayTest, ATrainClearedOnTheExitCellMakesWayForTheNextAndWinsNothingBeforeIt) {
    // Templates of one body car with four seats; the red train boards right where it comes out.
    Data::DataColor table;
    for (ColorType c : {ColorType::Red, ColorType::Blue}) {
        table.materialColors[c] = platform::Material::Create(ToString(c));
        TrainDef def;
        def.color = c;
        def.configCountBody = 1;
        table.trains[c] = def;
    }
    Data::DataColor::Use(std::move(table));
    Levels({R"({ "ConfigTime": 1, "map": [ ". # #", ". v .", "= = =" ],
                 "portalTrains": [ { "cell": [2, 0], "facing": "Left", "colors": ["Red", "Blue"] } ],
                 "boards": [ { "smallCells": 2, "passengers": [ "RR ..", "RR ..", ".. ..", ".. .." ] } ] })"});
    Controller::GamePlayController& gp = Load(1);
    Step();
    auto* level = RuleController::GridGlobal::Instance();
    ASSERT_EQ(level->Trains().size(), 1u);
    platform::Ref<Train> red(level->Trains()[0].get());
    for (int i = 0; i < 600 && red->gameObject().activeSelf(); ++i) Step();
    ASSERT_TRUE(red->IsClear);
    ASSERT_FALSE(red->gameObject().activeSelf());
    EXPECT_EQ(gp.ending(), Controller::GamePlayController::Ending::None);  // the blue train is still to come
    Step(2);
    ASSERT_EQ(level->Trains().size(), 1u);
    Train& blue = *level->Trains()[0];
    EXPECT_EQ(blue.ColorType(), ColorType::Blue);
    EXPECT_EQ(blue.Head()->GridPos(), Int2(1, 0));
    Step(60);
    EXPECT_EQ(gp.ending(), Controller::GamePlayController::Ending::None);
    Data::DataColor::Unload();
}

}  // namespace
}  // namespace Game::Scripts::Grid
