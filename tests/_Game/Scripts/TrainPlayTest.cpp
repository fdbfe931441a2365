/*
 * Plays two trains on separate tracks of a loaded level and checks how their body cars feed one
 * shared count, and which ending the GamePlayController reports. The level text goes through
 * Levels and Load, and the first Step gives each train its first body car. After that the tests
 * act on the trains directly through GridGlobal and read the outcome from the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"

namespace Game::Scripts {
namespace {

using Ending = Controller::GamePlayController::Ending;

/// Trains in a played level: their body cars count against the level's limit.
class TrainPlayTest : public testing::PlayFixture {
protected:
    /// Two trains on their own tracks; the second may have room for one body car only.
    static std::string TwoTrains(int secondMaxBodies) {
        return R"({ "ConfigTime": 2, "ConfigBody": 10,
                   "map": [ "= = = A = = = =", ". . . . . . . .", "= = = B = = = =" ],
                   "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 8 },
                               { "id": "B", "color": "Red", "facing": "Right", "configCountBody": )" +
               std::to_string(secondMaxBodies) + " } ] }";
    }
};

TEST_F(TrainPlayTest, EveryBodyCarCountsAndTheCarThatReachesTheLimitLosesUnlessATrainIsFull) {
    struct Case {
        const char* name;
        int secondMaxBodies;
        float countBefore;
        size_t bodiesAfter;
        float countAfter;
        Ending ending;
    };
    // In the first row the count goes from 9 to the limit of 10 while both trains have room for 8
    // cars, so the level ends. In the second, B already holds its single allowed car, which keeps
    // the level open. In the third the count is at 10 beforehand, so no car is added and no ending
    // is raised.
    const std::vector<Case> cases{
        {"no train has all its cars", 8, 9, 2, 10, Ending::TrainFull},
        {"a full train keeps the level going", 1, 9, 2, 10, Ending::None},
        {"the limit is reached already", 8, 10, 1, 10, Ending::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once per test, so each row rebuilds it by hand to start
        // without the previous row's count, trains or ending.
        TearDown();
        SetUp();
        Levels({TwoTrains(c.secondMaxBodies)});
        GamePlayController& gp = Load(2);
        Step();
        ASSERT_EQ(gp.CurrentCountBody(), 2.0f);  // the first car of each train
        Train& a = *RuleController::GridGlobal::Instance()->Trains().at(0);
        gp.SetCurrentCountBody(c.countBefore);
        a.SpawnBody();
        EXPECT_EQ(a.Bodies().size(), c.bodiesAfter);
        EXPECT_EQ(gp.CurrentCountBody(), c.countAfter);
        EXPECT_EQ(gp.ending(), c.ending);
    }
}

TEST_F(TrainPlayTest, TheLevelIsWonOnceEveryRegisteredTrainIsCleared) {
    Levels({TwoTrains(8)});
    GamePlayController& gp = Load(2);
    Step();
    auto* level = RuleController::GridGlobal::Instance();
    // One cleared train is not enough while B is still registered uncleared. Removing B leaves
    // only the cleared A in the list, and the same check then wins.
    level->Trains().at(0)->IsClear = true;
    level->CheckWin();
    EXPECT_EQ(gp.ending(), Ending::None);
    level->RemoveTrain(level->Trains().at(1));
    level->CheckWin();
    EXPECT_EQ(gp.ending(), Ending::Win);
}

}  // namespace
}  // namespace Game::Scripts
