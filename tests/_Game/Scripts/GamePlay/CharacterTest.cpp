/*
 * Loads small levels and checks how a passenger picks a route, walks it and sits down in a train.
 * `GetPath` sorts out the usable end cells, takes the nearest one that can be reached and adds an
 * exit in line with it. `PrepareMove` and then `MovePath` carry out the walk, which ends in a jump
 * into a seat. Timing is checked by stepping frames, and places are fine cells, two to a big cell
 * each way.
 */
#include "_Game/Scripts/GamePlay/Character.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Haptics.h"

namespace Game::Scripts::GamePlay {
namespace {

using platform::Int2;
using Cells = std::vector<Int2>;

/// One board of 3 x 2 big cells with 2 x 2 small cells each (fine x 2-7, y 2-5; the drawing's
/// first row is y = 5) above a rail with the blue train A. No exit: each test names its own end
/// and exit cells.
std::string Level(const std::vector<std::string>& passengers, const std::string& bottomRow = ". # # # .",
                  const std::string& extra = "") {
    // Builds the level as JSON text. `extra` is pasted right after "smallCells", so it must start
    // with a comma, and a `bottomRow` with an ice cell needs its count supplied there. The big
    // cells start at (1, 1), which is why the fine cells start at (2, 2).
    std::string drawing;
    for (const auto& row : passengers) drawing += (drawing.empty() ? "\"" : ", \"") + row + "\"";
    return R"({ "ConfigTime": 1, "map": [ ". # # # .", ")" + bottomRow + R"(", ". = A = ." ],
                "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 1, "seats": 1 } ],
                "boards": [ { "smallCells": 2)" + extra + R"(, "passengers": [ )" + drawing + " ] } ] }";
}

class CharacterTest : public testing::BoardFixture {
protected:
    // Drops the game config so that a walking speed set by one test doesn't reach the next.
    void TearDown() override {
        BoardFixture::TearDown();
        Varno::DataScripts::GameConfig::Unload();
    }
    Cells Route(Character& c, const Cells& ends, const Cells& exits) {
        return Positions(board(), c.GetPath(ends, exits));
    }
};

TEST_F(CharacterTest, RoutesLeadToTheFirstReachableFreeEndThenTheExitInLineWithIt) {
    // The passenger (2, 5) has a wall of boxes on x = 3 to its right: the left column is its world.
    Load(Level({"Bx .. ..", ".x .. ..", ".x .. ..", ".x .. .."}));
    Character& c = *At({2, 5});
    struct Case {
        const char* what;
        Cells ends, exits, route;
    };
    // A small cell is 0.5 units wide, so (4, 5) is 1.0 away from (2, 5) and (2, 2) is 1.5. The
    // exit is added as one last point and isn't searched for cell by cell: the route goes straight
    // from (2, 2) to (7, 2), although (3, 2) holds a box. An exit that shares neither row nor
    // column with the end is left out.
    const std::vector<Case> cases{
        {"on an end: its own cell, then the exit in its column", {{4, 5}, {2, 5}}, {{7, 2}, {2, 2}},
         {{2, 5}, {2, 2}}},
        {"the nearer end (1.0) walled off: the farther one (1.5)", {{4, 5}, {2, 2}}, {}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        {"a box on the nearest end", {{3, 4}, {2, 4}}, {}, {{2, 5}, {2, 4}}},
        {"the exit in the end's row, though one out of line is nearer", {{2, 2}}, {{4, 4}, {7, 2}},
         {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {7, 2}}},
        {"no exit in line with the end", {{2, 3}}, {{4, 4}}, {{2, 5}, {2, 4}, {2, 3}}},
        {"no end", {}, {{2, 2}}, {}},
    };
    for (const Case& k : cases) EXPECT_EQ(Route(c, k.ends, k.exits), k.route) << k.what;
}

TEST_F(CharacterTest, EndsGoByDistanceEqualOnesKeepTheirOrderAndOccupiedOnesAreNoEnds) {
    Load(Level({".. .. ..", ".. BR ..", ".. .. ..", ".. .. .."}));
    Character& c = *At({4, 4});
    // (3, 4) and (5, 4) are 0.5 away, (4, 2) 1.0; (9, 9) is no small cell of the board.
    EXPECT_EQ(c.SortPosEnd({{9, 9}, {4, 2}, {5, 4}, {3, 4}}), (Cells{{5, 4}, {3, 4}, {4, 2}, {9, 9}}));
    EXPECT_EQ(c.GetValidEndPositions({{4, 4}, {3, 4}}), (std::pair<bool, Cells>{true, {{4, 4}}}));
    EXPECT_EQ(c.GetValidEndPositions({{3, 4}, {3, 4}, {9, 9}}), (std::pair<bool, Cells>{true, {{3, 4}}}));
    EXPECT_FALSE(c.GetValidEndPositions({{5, 4}, {9, 9}}).first);
    // The red passenger on the nearest end leaves only the farther one.
    EXPECT_EQ(Route(c, {{5, 4}, {4, 2}}, {}), (Cells{{4, 4}, {4, 3}, {4, 2}}));
}

TEST_F(CharacterTest, APassengerOnLockedIceHasNoRouteUntilTheIceOpens) {
    Load(Level({".. .. ..", ".. .. ..", ".. .. ..", "B. .. .."}, ". * # # .", R"(, "ice": [ { "cell": [1, 1], "count": 2 } ])"));
    Character& c = *At({2, 2});
    EXPECT_TRUE(Route(c, {{4, 2}}, {}).empty());
    // The ice is big cell (1, 1), fine cells (2, 2) to (3, 3), so the passenger's start and the
    // first step of the route both lie on it.
    dynamic_cast<Grid::BigCellIce*>(level().GetCell({1, 1}))->SetCountUnlock(0);
    EXPECT_EQ(Route(c, {{4, 2}}, {}), (Cells{{2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(CharacterTest, AWalkEndsWithAJumpIntoTheSeatWithOrWithoutAnAnimator) {
    struct Case {
        float speed;
        bool animator;
        int walkFrames;  // frames until the jump begins
    };
    // 1.5 units at 10 units/s; at speed 0 the walk takes 0.01 s (the car has been shown long ago).
    for (Case k : {Case{10, true, 9}, Case{0, true, 1}, Case{10, false, 9}}) {
        SCOPED_TRACE(k.speed);
        // Each pass sets its speed on a newly made config before the level is loaded.
        Varno::DataScripts::GameConfig::Unload();
        Varno::DataScripts::GameConfig::Instance().MoveSpeedCharacter = k.speed;
        GridGlobal* built = Load(Level({".. .. ..", ".. .. ..", ".. .. ..", "B. .. .."}));
        Step();
        Character& c = *At({2, 2});
        if (!k.animator) platform::GameObject::DestroyImmediate(c.GetAnimator());
        TrainBody& body = *train().Bodies()[0];
        PosCharacter& seat = *body.posCharacter()[0];
        int seated = 0;
        const auto path = board().GetPath({2, 2}, {5, 2});
        ASSERT_EQ(path.size(), 4u);
        c.PrepareMove();
        EXPECT_FALSE(board().GetSmallCell({2, 2})->IsCharacter);
        c.MovePath(path, &seat, &body, [&seated] { ++seated; });
        EXPECT_TRUE(board().GetCharactersByColor(ColorType::Blue).empty());  // off its board at once
        // Cleared after the walk has started, so the single light impact expected at the end comes
        // from the walk or the landing.
        platform::Haptics::ClearRecord();
        Step(k.walkFrames - 1);
        if (k.animator) {
            // At speed 0 this point is reached after `Step(0)`, before a frame has run, so the
            // flag isn't expected yet.
            EXPECT_EQ(c.GetAnimator()->GetBool("IsMoving"), k.walkFrames > 1);
        }
        EXPECT_EQ(c.transform().parent(), nullptr);  // still walking
        // The first frame finishes the walk and seven more fall within the 9-frame jump, so nobody
        // is seated. Three further frames pass its end.
        Step(1 + 7);  // the walk has ended; the 0.15 s jump is on
        EXPECT_EQ(seated, 0);
        Step(3);
        EXPECT_EQ(seated, 1);
        EXPECT_TRUE(seat.IsCharacterDone);
        EXPECT_EQ(c.transform().parent(), &seat.transform());
        EXPECT_NEAR(c.transform().localPosition().magnitude(), 0, 1e-5f);
        if (k.animator) {
            EXPECT_FALSE(c.GetAnimator()->GetBool("IsMoving"));
        }
        EXPECT_EQ(platform::Haptics::Played(), (std::vector<platform::HapticPreset>{platform::HapticPreset::LightImpact}));
        // The loop loads a level per pass, so this one is removed before the next is built.
        platform::GameObject::DestroyImmediate(&built->gameObject());
    }
}

TEST_F(CharacterTest, AHiddenPassengerShowsTheHiddenLookUntilRevealed) {
    Load(Level({".. .. ..", ".. .. ..", ".. .. ..", "b. .. .."}));
    auto& hidden = dynamic_cast<CharacterMystic&>(*At({2, 2}));
    EXPECT_EQ(hidden.MeshRenderer()->material()->name(), "Blue hidden");  // the authoring look
    Step();
    EXPECT_EQ(hidden.MeshRenderer()->material()->name(), "Hidden");
    int count = 0;
    // `count` goes in by reference and counts reveals. The second call must leave it at 1, so that
    // one passenger isn't counted twice.
    hidden.SetUnlock(&train(), count);
    hidden.SetUnlock(&train(), count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(hidden.MeshRenderer()->material()->name(), "Blue");
}

}  // namespace
}  // namespace Game::Scripts::GamePlay
