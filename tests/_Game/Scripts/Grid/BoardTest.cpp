/*
 * Checks a board's queries on small drawn levels whose answers can be read off the drawing: paths,
 * passengers by colour, the reveal of hidden ones, and the tables that tie rails to small cells.
 * Each test passes JSON to Load, often through Level, and then reaches the built objects through
 * the fixture. Rows are drawn top first while y grows upwards. Rails and big cells use coarse
 * positions and small cells use fine ones, so with 2 x 2 small cells the big cell (2, 1) covers
 * fine x 4-5 and y 2-3. Expected lists are compared in order, which makes the search and neighbour
 * orders part of what is tested.
 */
#include "_Game/Scripts/Grid/Board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "_Game/Scripts/Grid/SmallCell.h"

namespace Game::Scripts::Grid {
namespace {

using platform::Int2;
using Cells = std::vector<Int2>;

/// Four board cells with 2 x 2 small cells each (fine x and y 2-5), rails all round, and an exit
/// at (2, 2) opening up onto the rail (2, 3): its end cells are (4, 3) and (5, 3).
std::string Level(const std::vector<std::string>& passengers, const std::string& trains = "") {
    // Joins the rows as quoted JSON strings, with a comma before each one but the first.
    std::string drawing;
    for (const auto& row : passengers) drawing += (drawing.empty() ? "\"" : ", \"") + row + "\"";
    // With trains, the rail at (2, 0) becomes the spot of train A. The trains text is pasted
    // straight after the boards array, so it has to begin with its own comma.
    const char* bottom = trains.empty() ? "= = = =" : "= = A =";
    return R"({ "ConfigTime": 1, "map": [ "= = = =", "= # ^ =", "= # # =", ")" + std::string(bottom) + R"(" ],
                "boards": [ { "smallCells": 2, "passengers": [ )" + drawing + " ] } ]" + trains + "}";
}
const Cells kEnds{{4, 3}, {5, 3}};

class BoardTest : public testing::BoardFixture {};

TEST_F(BoardTest, GetPathWalksFreeCellsOutsideExitsFromAnyStart) {
    Load(Level({".. ..", "B. ..", ".. ..", "x. .R"}));
    struct Case {
        const char* what;
        Int2 start, end;
        Cells path;
    };
    // Two routes of four cells lead from (2, 4) to (4, 3), one by (3, 4) and one by (2, 3). The
    // step right is tried first, so (3, 4) is the one that claims (3, 3). A path holds both its
    // start and its end; an empty list means there is none, while a cell to itself gives that one
    // cell.
    const std::vector<Case> cases{
        // Right before up before down at every cell; the exit's cells (4-5, 4-5) are never stepped on.
        {"from a passenger's own cell", {2, 4}, {4, 3}, {{2, 4}, {3, 4}, {3, 3}, {4, 3}}},
        {"to an occupied end", {2, 4}, {5, 2}, {}},
        {"into an exit", {3, 4}, {4, 4}, {}},
        {"outside the board", {2, 4}, {9, 9}, {}},
        {"from outside the board", {9, 9}, {2, 5}, {}},
        {"an occupied cell to itself", {5, 2}, {5, 2}, {{5, 2}}},
        {"an exit cell to itself", {4, 5}, {4, 5}, {{4, 5}}},
        {"out of an exit", {4, 4}, {4, 3}, {{4, 4}, {4, 3}}},
        {"around the box", {2, 3}, {3, 2}, {{2, 3}, {3, 3}, {3, 2}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Positions(board(), board().GetPath(c.start, c.end)), c.path) << c.what;
}

TEST_F(BoardTest, PortalCellsAreNeverWalked) {
    // The portal covers fine x 2-3 and y 2-3 and no passenger stands there, so the first path
    // fails because of the kind of cell and not because of an obstacle.
    Load(R"({ "ConfigTime": 1, "map": [ "= = = =", "= @ # =", "= = = =" ],
              "boards": [ { "smallCells": 2, "portals": [ { "cell": [1, 1], "facing": "Right", "colors": ["Red"] } ] } ] })");
    EXPECT_TRUE(board().GetPath({4, 2}, {3, 3}).empty());
    // Going by (4, 3) would be just as short; right is tried before up, which gives (5, 2).
    EXPECT_EQ(Positions(board(), board().GetPath({4, 2}, {5, 3})), (Cells{{4, 2}, {5, 2}, {5, 3}}));
}

TEST_F(BoardTest, PassengersComeAndGoByColour) {
    Load(Level({"BB ..", ".. ..", "R. ..", ".. .."}));
    Character* red = At({2, 3});
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(board().GetCharactersByColor(ColorType::Blue).size(), 2u);
    board().AddCharacter(red);  // already there: still one entry
    EXPECT_EQ(board().GetCharactersByColor(ColorType::Red).size(), 1u);
    // Removal goes through the level, yet the board's colour list must change too. The passenger
    // itself lives on, as the same pointer is added again below.
    level().RemoveCharacter(red);
    // The colour's entry goes with its last passenger, so loops over Characters() meet no empty
    // list for it. Asking for an absent colour still gives an empty list.
    EXPECT_FALSE(board().Characters().contains(ColorType::Red));
    EXPECT_TRUE(board().GetCharactersByColor(ColorType::Red).empty());
    board().AddCharacter(red);
    // A colour that comes back is appended, so it loses its earlier place in the order.
    EXPECT_EQ(board().Characters().entries().back().first, ColorType::Red);
}

TEST_F(BoardTest, HiddenPassengersAreRevealedOnceWhenAFreeNeighbourReachesAnEnd) {
    // Hidden blue (2, 4) can walk round to the ends; hidden red (2, 2) is boxed in by red and green;
    // hidden green (5, 2) stands right beside an end.
    Load(Level({".. ..", "b. ..", "R. ..", "rG .g"}, R"(, "trains": [ { "id": "A", "color": "Blue", "facing": "Up" } ])"));
    // Lowercase letters in the drawing make hidden passengers. The cast gives null for any other
    // kind, which the assertion below would catch.
    auto* blue = dynamic_cast<GamePlay::CharacterMystic*>(At({2, 4}));
    auto* red = dynamic_cast<GamePlay::CharacterMystic*>(At({2, 2}));
    auto* green = dynamic_cast<GamePlay::CharacterMystic*>(At({5, 2}));
    ASSERT_TRUE(blue && red && green);
    // Blue leaves by (3, 4) and (3, 3) to the end (4, 3). Red has no free neighbour to start from:
    // (2, 3) and (3, 2) are taken and its other two sides are off the board.
    EXPECT_TRUE(board().IsUnlockCharacter(blue, kEnds));
    EXPECT_FALSE(board().IsUnlockCharacter(red, kEnds));
    EXPECT_FALSE(board().IsUnlockCharacter(blue, {{5, 2}}));  // an occupied end is no end

    int revealed = 0;
    // The count is added to the caller's variable and not reset: the second call below leaves it
    // at 1.
    board().UnlockCharacterMystic(kEnds, &train(), revealed);
    EXPECT_EQ(revealed, 1);  // blue counts for the blue train; green is shown but counts for nobody
    EXPECT_TRUE(blue->IsUnlock());
    EXPECT_TRUE(green->IsUnlock());
    EXPECT_FALSE(red->IsUnlock());
    EXPECT_EQ(blue->MeshRenderer()->material()->name(), "Blue");
    board().UnlockCharacterMystic(kEnds, &train(), revealed);
    EXPECT_EQ(revealed, 1);  // a second reveal counts nothing
}

TEST_F(BoardTest, CellPositionsAndExitFacingCells) {
    Load(Level({".. ..", ".. ..", ".. ..", ".. .."}));
    SmallCell* cell = board().GetSmallCell({4, 3});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(board().GetCellPosition(cell), (std::pair<bool, Int2>{true, {4, 3}}));
    // The position that comes with false is just (0, 0), so the flag has to be read first.
    EXPECT_EQ(board().GetCellPosition(nullptr), (std::pair<bool, Int2>{false, {0, 0}}));
    const PosEnd* pe = board().GetVector2IntsSmallCell2({2, 3});
    ASSERT_NE(pe, nullptr);
    // The exit covers fine y 4-5. The ends lie just behind it at y 3, and posExit is its row next
    // to the rail at y 5, so an end and its exit cell share the same x.
    EXPECT_EQ(pe->posEnds, kEnds);
    EXPECT_EQ(pe->posExit, (Cells{{4, 5}, {5, 5}}));
    EXPECT_TRUE(board().CheckTrainInBorderRail({0, 1}));
    EXPECT_EQ(board().GetVector2IntsSmallCell2({0, 1}), nullptr);  // a border rail no exit faces
    EXPECT_EQ(board().GetVector2IntsSmallCell2({0, 0}), nullptr);  // a corner rail is no border rail
    EXPECT_FALSE(board().CheckTrainInBorderRail({0, 0}));
}

// ---- Derivation. ----

TEST_F(BoardTest, EachSideRailTouchesTheEdgeOfSmallCellsFacingIt) {
    // A board with no settings gets 3 x 3 small cells, so the big cell (1, 1) covers fine x and y
    // 3-5.
    Load(R"({ "ConfigTime": 1, "map": [ "= = =", "= # =", "= = =" ], "boards": [ {} ] })");
    struct Case {
        Int2 rail;
        Cells touching;  // in the big cell's child order: top row first
    };
    for (const Case& c : {Case{{2, 1}, {{5, 5}, {5, 4}, {5, 3}}}, Case{{0, 1}, {{3, 5}, {3, 4}, {3, 3}}},
                          Case{{1, 2}, {{3, 5}, {4, 5}, {5, 5}}}, Case{{1, 0}, {{3, 3}, {4, 3}, {5, 3}}}}) {
        const auto* rail = dynamic_cast<BigCell*>(level().GetCell(c.rail));
        // The table is keyed by a Ref to a non-const cell, hence the cast; the lookup changes
        // nothing.
        const auto* list = board().SmallCellNeighborsRails().find(platform::Ref<BigCell>(const_cast<BigCell*>(rail)));
        ASSERT_NE(list, nullptr) << c.rail.ToString();
        Cells got;
        for (const auto& s : *list) got.push_back(board().GetCellPosition(s.get()).second);
        EXPECT_EQ(got, c.touching) << c.rail.ToString();
    }
    EXPECT_TRUE(board().Characters().empty());
    // Rails beside plain cells are in the first table only; this second one needs an exit facing
    // the rail.
    EXPECT_TRUE(board().SmallCellNeighborsRails2().empty());
}

TEST_F(BoardTest, TwoExitsFacingOneRailShareOneEndRecord) {
    Load(R"({ "ConfigTime": 1, "map": [ "# > = < #", "# # # # #" ], "boards": [ { "smallCells": 2 } ] })");
    const PosEnd* pe = board().GetVector2IntsSmallCell2({2, 1});
    ASSERT_NE(pe, nullptr);
    EXPECT_EQ(pe->posEnds, (Cells{{1, 3}, {1, 2}, {8, 3}, {8, 2}}));
    // Holds the small cells that touch the rail, whatever their kind: the columns x 6 and x 3 of
    // the two exits, and also (4, 1) and (5, 1) of the plain cell below.
    EXPECT_EQ(pe->posExit, (Cells{{6, 3}, {6, 2}, {3, 3}, {3, 2}, {4, 1}, {5, 1}}));
    ASSERT_EQ(board().BigCellExits().size(), 1u);
    // The exits are keyed by rail, so the second one replaces the first while their end cells are
    // merged.
    EXPECT_EQ(board().BigCellExits().entries()[0].second->NodeCurrent(), (Int2{3, 1}));  // the later exit
    level().Board()->Start();
    // Two exits share the rail, but it is listed as a target only once.
    EXPECT_EQ(level().Board()->PosTarget(), (Cells{{2, 1}}));
}

TEST_F(BoardTest, InBoardNeighboursLeaveExitsOut) {
    Load(Level({".. ..", ".. ..", ".. ..", ".. .."}));
    Cells got;
    for (const auto& n : board().GetSmallCell({4, 3})->NeighboursInBoard())
        got.push_back(board().GetCellPosition(static_cast<SmallCell*>(n.get())).second);
    EXPECT_EQ(got, (Cells{{4, 2}, {3, 3}, {5, 3}}));  // up is the exit: down, left, right remain
    // An exit cell has no in-board neighbours of its own either, so the relation is cut from both
    // sides.
    EXPECT_TRUE(board().GetSmallCell({4, 4})->NeighboursInBoard().empty());
}

TEST_F(BoardTest, SameColourNeighboursInOrderUpDownLeftRight) {
    Load(Level({".B ..", "BB ..", "RB B.", ".. .."}));
    // Positions of the same-coloured neighbours in the order the passenger lists them, which is
    // not the right-first order of the path search.
    auto names = [this](Int2 at) {
        Cells out;
        for (const auto& n : At(at)->CharactersNeighbors()) out.push_back(n->Position());
        return out;
    };
    EXPECT_EQ(names({3, 3}), (Cells{{3, 4}, {4, 3}}));  // the red on the left is no neighbour
    EXPECT_EQ(names({3, 4}), (Cells{{3, 5}, {3, 3}, {2, 4}}));
    EXPECT_EQ(names({2, 4}), (Cells{{3, 4}}));
    // The red at (2, 3) has blue above and to the right of it, so neither counts.
    EXPECT_TRUE(names({2, 3}).empty());
}

TEST_F(BoardTest, ARailMissingInAnExitsDirectionIsLoggedAndLeftOut) {
    Load(Level({".. ..", ".. ..", ".. ..", ".. .."}));
    // The step is taken in coarse cells, and a target that is not a rail gives null and a log line
    // naming the start, the direction and the target.
    EXPECT_EQ(board().GetPreviousCell({1, 1}, MoveDirection::Right), nullptr);  // (2, 1) is a board cell
    EXPECT_TRUE(log_.Contains("Null: (1, 1) --- Right --- (2, 1)"));
    EXPECT_EQ(board().GetPreviousCell({1, 1}, MoveDirection::Left), level().GetCell({0, 1}));
}

}  // namespace
}  // namespace Game::Scripts::Grid
