/*
 * Loads small levels from JSON and checks what the board controller derives from them: which rail
 * cells are targets, which boards and trains belong together, and where passengers line up for a
 * train. Two more tests drive it through change, one by counting down ice and train locks, the
 * other by letting a train run by itself along the rail. Each test steps at least one frame after
 * loading, because the results it reads are set up by then. Big-cell coordinates have y = 0 at the
 * bottom map row, and small-cell ones are finer by the board's smallCells.
 */
#include "_Game/Scripts/Grid/BoardController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainInputController.h"

namespace Game::Scripts::Grid {
namespace {

using platform::Int2;
using Cells = std::vector<Int2>;

class BoardControllerTest : public testing::BoardFixture {
protected:
    BoardController& boards() { return *level().Board(); }
};

TEST_F(BoardControllerTest, ExitsOfTwoBoardsOnOneRailGiveOneTargetAndRailsBelongToNoBoard) {
    Load(R"({ "ConfigTime": 1, "map": [ "# > = < #", ". . = . ." ], "boards": [ { "smallCells": 2 }, { "smallCells": 2 } ] })");
    Step();  // before the first frame the targets are collected
    // Exit (1, 1) opens right and exit (3, 1) opens left, so both face (2, 1), which must be
    // listed once.
    EXPECT_EQ(boards().PosTarget(), (Cells{{2, 1}}));
    EXPECT_EQ(boards().GetBoard({0, 1}), &board(0));
    EXPECT_EQ(boards().GetBoard({3, 1}), &board(1));
    EXPECT_EQ(boards().GetBoard({2, 1}), nullptr);
}

TEST_F(BoardControllerTest, ATrainAlongTwoExitsGetsTheirEndCellsMergedOnce) {
    Load(R"({ "ConfigTime": 1, "map": [ "# # # .", "# v v .", "= A = =" ],
              "trains": [ { "id": "A", "color": "Blue", "facing": "Left" } ],
              "boards": [ { "smallCells": 2 } ] })");
    Step();
    const Train& t = train();
    ASSERT_EQ(t.All().size(), 2u);  // head (1, 0), its first car (2, 0)
    EXPECT_EQ(boards().GetListBoardTrain(&t), (std::vector<Board*>{&board()}));
    EXPECT_EQ(boards().GetListTrain(&board()), (std::vector<Train*>{&train()}));
    const auto ends = boards().GetPosEnd(&t);
    ASSERT_EQ(ends.size(), 1u);
    const PosEnd& pe = ends.entries()[0].second;
    // Exits (1, 1) and (2, 1) cover fine x 2-3 and 4-5. The end cells are the bottom row (y 4) of
    // the big cells behind them, the exit cells the row next to the rail (y 2).
    EXPECT_EQ(pe.posEnds, (Cells{{2, 4}, {3, 4}, {4, 4}, {5, 4}}));
    EXPECT_EQ(pe.posExit, (Cells{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST_F(BoardControllerTest, TheIceCountdownReloadsEveryTrainWhenIceOpensOrATrainIsLocked) {
    struct Case {
        const char* what;
        int ice;        // count of the ice cell (3, 2); -1: no ice cell
        int lock;       // train B's ice lock
        bool reloads;
    };
    // A count of 1 drops to 0 and opens the ice, while 2 drops only to 1. In the third case there
    // is no ice, so the lock on B alone must cause the reload.
    for (const Case& c : {Case{"ice opens", 1, 0, true}, Case{"ice thaws a little", 2, 0, false},
                          Case{"a locked train", -1, 3, true}, Case{"nothing frozen", -1, 0, false}}) {
        const std::string map = c.ice < 0 ? R"(". # # # . .")" : R"(". # # * . .")";
        const std::string ice = c.ice < 0 ? "" : R"(, "ice": [ { "cell": [3, 2], "count": )" + std::to_string(c.ice) + " } ]";
        Load(R"({ "ConfigTime": 1, "map": [ )" + map + R"(, ". # v # . .", "= = A = B =" ],
                  "trains": [ { "id": "A", "color": "Blue", "facing": "Right" },
                              { "id": "B", "color": "Red", "facing": "Right", "countUnlock": )" +
             std::to_string(c.lock) + R"( } ],
                  "boards": [ { "smallCells": 2)" + ice + R"(, "passengers": [ "Bx .. ..", "x. .. ..", ".. .. ..", ".. .. .." ] } ] })");
        Step();  // the stop's check finds the boxed-in passenger (2, 5) stuck
        Character* boxed = At({2, 5});
        ASSERT_FALSE(boxed->HasTrain) << c.what;
        // Boxes at (3, 5) and (2, 4) shut the passenger in. Clearing this flag opens the way
        // through (3, 5) without itself starting a check, so HasTrain shows whether the countdown
        // did.
        board().GetSmallCell({3, 5})->IsWoodenBox = false;  // only a fresh check would see the way now
        boards().SetUnlockBigCellIce(1);
        EXPECT_EQ(boxed->HasTrain, c.reloads) << c.what;
        if (c.ice > 0) {
            auto* cell = dynamic_cast<BigCellIce*>(level().GetCell({3, 2}));
            EXPECT_EQ(cell->CountUnlock(), c.ice - 1) << c.what;
        }
        // A lock of 3 becomes 2, and an unlocked train stays at 0 rather than going negative.
        EXPECT_EQ(train(1).CountUnlock(), c.lock > 0 ? c.lock - 1 : 0) << c.what;
        platform::GameObject::DestroyImmediate(&level().gameObject());
    }
}

TEST_F(BoardControllerTest, AnAutoRunEndsOnTheRailCellAnExitFaces) {
    Load(R"({ "ConfigTime": 1, "map": [ ". . # v # . .", "= = = = = A =" ],
              "trains": [ { "id": "A", "color": "Blue", "facing": "Left", "configCountBody": 1 } ],
              "boards": [ { "smallCells": 1 } ] })");
    Step();
    Train& t = train();
    t.SetLead(t.Head()->transform().position());
    t.InputDirection = {-1, 0};
    t.AutoMove();
    for (int i = 0; i < 600 && t.IsMoving; ++i) Step();
    // The rail runs on to (0, 0), so stopping at (3, 0), below the exit (3, 1), is due to the exit
    // and not to the end of the track.
    EXPECT_EQ(t.Head()->GridPos(), (Int2{3, 0}));
}

}  // namespace
}  // namespace Game::Scripts::Grid
