#include <gtest/gtest.h>

#include <vector>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"

namespace Game::Scripts {
namespace {

/// A play of a level whose only train stands at its board's exit with its two passengers ready.
class ClearingPlayTest : public testing::PlayFixture {};

TEST_F(ClearingPlayTest, ClearingTakesTheTrainsCarsOffTheCountAndTheLastClearWins) {
    Levels({R"({ "ConfigTime": 2, "map": [ ". . # .", ". . v .", "= = A =" ],
                 "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 2, "seats": 1 } ],
                 "boards": [ { "smallCells": 2, "passengers": [ "..", "BB", "..", ".." ] } ] })"});
    GamePlayController& gp = Load(2);  // not level 1: no hint
    std::vector<float> counts;
    gp.ChangeCountBody.AddListener([&counts](float current, float) { counts.push_back(current); });
    Step(2);
    Train* train = RuleController::GridGlobal::Instance()->Trains().at(0).get();
    EXPECT_EQ(train->Bodies().size(), 2u);  // the first car at set-up, the second for the second seat
    EXPECT_FLOAT_EQ(gp.CurrentCountBody(), 2);
    for (int i = 0; i < 300 && !gp.IsEndGame(); ++i) Step();
    EXPECT_EQ(gp.ending(), GamePlayController::Ending::Win);
    EXPECT_TRUE(train->IsClear);
    EXPECT_FLOAT_EQ(gp.CurrentCountBody(), 0);
    ASSERT_GE(counts.size(), 2u);
    EXPECT_FLOAT_EQ(counts.back(), 0);  // both cars went at once
    EXPECT_FLOAT_EQ(counts[counts.size() - 2], 2);
}

}  // namespace
}  // namespace Game::Scripts
