#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Game::Scripts {
namespace {

using platform::Int2;

/// A board of 3 x 2 big cells with 2 x 2 small cells (fine x 2-7, y 2-5) whose exit (2, 1) opens
/// down onto the rail (2, 0), where train A stands; its end cells are (4, 4) and (5, 4).
std::string Level(const std::vector<std::string>& passengers, const std::string& train,
                  const std::string& more = "", const std::string& map = R"("= = A = = =")") {
    std::string drawing;
    for (const auto& row : passengers) drawing += (drawing.empty() ? "\"" : ", \"") + row + "\"";
    return R"({ "ConfigTime": 1, "map": [ ". # # # . .", ". # v # . .", )" + map + R"( ],
                "trains": [ { "id": "A", "color": "Blue", "facing": "Right", )" + train + R"( } )" + more + R"( ],
                "boards": [ { "smallCells": 2, "passengers": [ )" + drawing + " ] } ] }";
}

class BoardingTest : public testing::BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        Varno::DataScripts::GameConfig::Unload();
    }
    std::vector<Character*> Blue() {
        std::vector<Character*> out;
        for (const auto& [p, cell] : board().CellsBoard())
            if (auto* c = cell->FindOnCell<Character>()) out.push_back(c);
        return out;
    }
    static int Seated(const std::vector<Character*>& cs) {
        int n = 0;
        for (Character* c : cs) n += c->HasTrain;
        return n;
    }
    /// Steps until every reserved seat of the train has its passenger (at most maxFrames).
    int StepUntilLanded(Train& t, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            bool all = true;
            for (const auto& body : t.Bodies())
                for (const auto& seat : body->posCharacter())
                    if (seat->IsHasCharacter && !seat->IsCharacterDone) all = false;
            if (all) return i;
            Step();
        }
        return -1;
    }
};

TEST_F(BoardingTest, APassStopsAtThePassengersNeededAndTheNextPassPutsTheRestBack) {
    Load(Level({"BB .. BB", "B. .. ..", ".. .. ..", ".. .. .."}, R"("configCountBody": 1, "seats": 3)"));
    const auto blue = Blue();
    ASSERT_EQ(blue.size(), 5u);
    Step();  // at rest: boarding starts
    Train& t = train();
    EXPECT_EQ(Seated(blue), 3);
    // The second pass chose the other two; with the only car full they went back to their cells.
    EXPECT_EQ(t.CharacterMove().size(), 2u);
    for (const auto& [c, path] : t.CharacterMove()) {
        EXPECT_TRUE(c->CellCharacter()->IsCharacter);
        EXPECT_EQ(c->transform().parent(), &c->CellCharacter()->transform());
    }
    EXPECT_TRUE(t.LoadMove());
}

TEST_F(BoardingTest, TheShortestPathGetsTheFirstSeat) {
    // Far (2, 5) is met first; near (4, 4) stands on an end cell.
    Load(Level({"B. .. ..", ".. B. ..", ".. .. ..", ".. .. .."}, R"("configCountBody": 2, "seats": 1)"));
    Character* far = At({2, 5});
    Character* near = At({4, 4});
    Step();
    Train& t = train();
    ASSERT_EQ(t.Bodies().size(), 2u);
    ASSERT_GE(StepUntilLanded(t), 0);
    EXPECT_EQ(near->transform().parent(), &t.Bodies()[0]->posCharacter()[0]->transform());
    EXPECT_EQ(far->transform().parent(), &t.Bodies()[1]->posCharacter()[0]->transform());
}

TEST_F(BoardingTest, WithoutRoomThePassengerWaitsOnItsCellUntilABodyCarFits) {
    // Train B's head fills the cell the next body car of A needs.
    Load(Level({"B. .. B.", ".. .. ..", ".. .. ..", ".. .. .."}, R"("configCountBody": 2, "seats": 1)",
               R"(, { "id": "B", "color": "Red", "facing": "Left" })", R"("B = A = = =")"));
    const auto blue = Blue();
    Step();
    Train& a = train(0);
    EXPECT_EQ(a.Bodies().size(), 1u);
    EXPECT_EQ(Seated(blue), 1);
    EXPECT_TRUE(a.LoadMove());
    Step(5);
    EXPECT_EQ(Seated(blue), 1);  // still no room

    train(1).IsClear = true;  // B is out of the way
    Step(3);
    EXPECT_EQ(a.Bodies().size(), 2u);
    EXPECT_EQ(Seated(blue), 2);
    EXPECT_FALSE(a.LoadMove());
}

TEST_F(BoardingTest, AFullCarClosesAfterItsLastPassengerAndTheTrainHopsOffCarByCar) {
    Load(Level({".. .. ..", ".. BB ..", ".. .. ..", ".. .. .."}, R"("configCountBody": 1, "seats": 2)"));
    Step();
    Train& t = train();
    ASSERT_GE(StepUntilLanded(t), 0);
    EXPECT_EQ(t.TotalUser(), 0);
    TrainBody& body = *t.Bodies()[0];
    platform::GameObject* fake = body.ObjTopFake();
    const float restHead = t.Head()->transform().localPosition().y;
    const float restBody = body.transform().localPosition().y;
    // Frames after the last landing at which each thing first happens.
    int roof = -1, closed = -1, cleared = -1, hopHead = -1, hopBody = -1;
    for (int f = 1; f <= 90 && t.gameObject().activeSelf(); ++f) {
        Step();
        if (roof < 0 && fake->activeSelf()) roof = f;
        if (closed < 0 && body.IsDone()) closed = f;
        if (cleared < 0 && t.IsClear) cleared = f;
        if (hopHead < 0 && t.Head()->transform().localPosition().y > restHead + 1e-4f) hopHead = f;
        if (hopBody < 0 && body.transform().localPosition().y > restBody + 1e-4f) hopBody = f;
    }
    EXPECT_NEAR(roof, 9, 1);             // 0.15 s
    EXPECT_NEAR(closed - roof, 12, 1);   // the 0.2 s roof
    EXPECT_TRUE(body.ObjTop()->activeSelf());
    EXPECT_FALSE(fake->activeSelf());
    EXPECT_FALSE(body.ObjPosCharacter()->activeSelf());
    EXPECT_NEAR(cleared - closed, 1, 1);
    EXPECT_NEAR(hopHead - cleared, 15, 1);  // after 0.25 s
    EXPECT_NEAR(hopBody - hopHead, 3, 1);   // 0.05 s later
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_TRUE(level().Trains().empty());
}

TEST_F(BoardingTest, ARevealedHiddenPassengerOfTheTrainsColourSendsItThroughTheCheckAgain) {
    // The hidden blue (2, 4) is boxed in until the blue (2, 5) above it leaves.
    Load(Level({"B. .. ..", "bx .. ..", "x. .. ..", ".. .. .."}, R"("configCountBody": 1, "seats": 2)"));
    Character* hidden = At({2, 4});
    Step();
    EXPECT_TRUE(hidden->HasTrain);
}

TEST_F(BoardingTest, WithTheOptionASameColourNeighbourFollowsInLineEvenOffLockedIce) {
    // (3, 4) can walk to the ends; its neighbour (3, 3) stands on the locked ice cell (1, 1).
    const std::string level = R"({ "ConfigTime": 1, "map": [ ". # # # . .", ". * v # . .", "= = A = = =" ],
        "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 1, "seats": 2 } ],
        "boards": [ { "smallCells": 2, "ice": [ { "cell": [1, 1], "count": 5 } ],
                      "passengers": [ ".. .. ..", ".B .. ..", ".B .. ..", ".. .. .." ] } ] })";
    for (bool option : {false, true}) {
        Varno::DataScripts::GameConfig::Unload();
        Varno::DataScripts::GameConfig::Instance().OptionCheckCharacter = option;
        GridGlobal* built = Load(level);
        Character* lead = At({3, 4});
        Character* follower = At({3, 3});
        Step();
        EXPECT_TRUE(lead->HasTrain) << option;
        EXPECT_EQ(follower->HasTrain, option);
        if (option) {
            ASSERT_GE(StepUntilLanded(train()), 0);
            EXPECT_EQ(train().TotalUser(), 0);
        }
        platform::GameObject::DestroyImmediate(&built->gameObject());
    }
}


TEST_F(BoardingTest, NeighboursFollowingInLineEachTakeTheirLeadersWholeWay) {
    // (4, 4) and (5, 4) stand on the end cells; the boxed-in (4, 5) and (3, 4) can only follow (4, 4)
    // in line. Choosing (4, 5) moves the chosen routes' storage before (3, 4)'s way is copied.
    Varno::DataScripts::GameConfig::Instance().OptionCheckCharacter = true;
    Load(Level({".x Bx ..", "xB BB ..", ".x .. ..", ".. .. .."}, R"("configCountBody": 2, "seats": 2)"));
    Character* lead = At({4, 4});
    Character* other = At({5, 4});
    Character* up = At({4, 5});
    Character* left = At({3, 4});
    Step();
    Train& t = train();
    for (Character* c : {lead, other, up, left}) EXPECT_TRUE(c->HasTrain) << c->Position().ToString();
    // Each follower walks onto the leader's cell and then the leader's two cells: the followers'
    // longer ways give them the second car, in the order they were chosen.
    for (Character* c : {up, left}) EXPECT_EQ(c->transform().parent(), nullptr) << c->Position().ToString();
    ASSERT_GE(StepUntilLanded(t), 0);
    ASSERT_EQ(t.Bodies().size(), 2u);
    const auto& second = t.Bodies()[1]->posCharacter();
    EXPECT_EQ(up->transform().parent(), &second[0]->transform());
    EXPECT_EQ(left->transform().parent(), &second[1]->transform());
}

TEST_F(BoardingTest, APassengerSeatedOnALaterTryLeavesItsCellFree) {
    // Train B stands where A's second car goes, so (5, 4) is sent back to its cell; A checks every
    // frame (the boxed-in (2, 5) keeps its list of candidates open) and seats it once B is gone.
    Load(Level({"Bx .. ..", "x. BB ..", ".. .. ..", ".. .. .."},
               R"("configCountBody": 2, "seats": 1, "checkEveryFrame": true)",
               R"(, { "id": "B", "color": "Red", "facing": "Left" })", R"("B = A = = =")"));
    Character* late = At({5, 4});
    Grid::SmallCell* cell = board().GetSmallCell({5, 4});
    Step(3);
    Train& a = train(0);
    ASSERT_FALSE(late->HasTrain);
    EXPECT_TRUE(cell->IsObstacle());  // back on its cell

    train(1).IsClear = true;
    Step(3);
    ASSERT_TRUE(late->HasTrain);
    ASSERT_GE(StepUntilLanded(a), 0);
    EXPECT_FALSE(cell->IsCharacter);
    EXPECT_FALSE(cell->IsObstacle());
}

}  // namespace
}  // namespace Game::Scripts
