/*
 * Checks the level grid: cells to world points and back, rails and their track pieces, placed
 * tiles, the trains standing on cells, and which level is current. Levels are built from rows of
 * text, the first row having the highest y, with '#' for a rail and '.' for none. The cells are
 * centred on the level's own position, so a moved level shifts its answers with it. The tests
 * change rails, tiles and trains through the built level and read the result back from it.
 */
#include "_Game/Scripts/RuleController/GridGlobal.h"

#include <gtest/gtest.h>

#include "_Game/LevelFixture.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/RuleController/GridChildren.h"
#include "platform/ExpectVec.h"
#include "platform/render/MeshRenderer.h"

namespace Game::Scripts::RuleController {
namespace {

using platform::Int2;
using platform::Vec3;

class GridGlobalTest : public testing::LevelFixture {};

TEST_F(GridGlobalTest, CellCentresAndWorldLookupsAgree) {
    // 5 × 4 cells of size 1 at the origin.
    Build({".....", ".....", ".....", "....."});
    struct Case {
        Int2 cell;
        Vec3 centre;
    };
    // A centre is (cell - (count - 1) / 2) * size. With 5 columns and 4 rows, cell (0, 0) lies at
    // x = 0 - 2 = -2 and z = 0 - 1.5 = -1.5.
    for (const Case& c : {Case{{0, 0}, {-2, 0, -1.5f}}, Case{{2, 2}, {0, 0, 0.5f}}, Case{{4, 3}, {2, 0, 1.5f}}}) {
        platform::testing::ExpectNear(level().GetWorldCenterOfCell(c.cell), c.centre, 1e-6f);
        EXPECT_EQ(level().GetCellFromWorld(c.centre), c.cell);
    }
    // A point halfway between two cells goes to the even one; off-centre points snap to their centre.
    EXPECT_EQ(level().GetCellFromWorld({-1.5f, 0, -1.5f}), Int2(0, 0));
    // x = -0.5 is column 1.5, and the tie goes up to 2; x = -1.5 above is column 0.5, and that tie
    // goes down to 0.
    EXPECT_EQ(level().GetCellFromWorld({-0.5f, 0, -1.5f}), Int2(2, 0));
    platform::testing::ExpectNear(level().GetWorldPositionCell({0.3f, 0, 0.2f}), Vec3(0, 0, 0.5f), 1e-6f);
    // No bounds check.
    EXPECT_EQ(level().GetCellFromWorld({-4, 0, -1.5f}), Int2(-2, 0));
}

TEST_F(GridGlobalTest, HalvesGoToTheEvenCellAlongWorldZAsAlongX) {
    // A point halfway between two cells, on a level at the origin and on a moved one of half cells.
    struct Case {
        float cellSize;
        Vec3 levelAt;
        Vec3 point;  // relative to the level
        Int2 cell;
    };
    // Four rows have their centres at z -1.5, -0.5, 0.5 and 1.5, so whole values of z are ties: z
    // = -2 is row -0.5 and gives 0, z = 1 is row 2.5 and gives 2.
    for (const Case& c : {Case{1, {}, {-2, 0, -2}, {0, 0}}, Case{1, {}, {-2, 0, -1}, {0, 0}},
                          Case{1, {}, {-2, 0, 0}, {0, 2}}, Case{1, {}, {-2, 0, 1}, {0, 2}},
                          Case{1, {}, {-1.5f, 0, 1}, {0, 2}}, Case{1, {}, {-0.5f, 0, -1}, {2, 0}},
                          Case{0.5f, {3, 1, -7}, {-0.75f, 0, -0.5f}, {0, 0}},
                          Case{0.5f, {3, 1, -7}, {-0.75f, 0, 0.5f}, {0, 2}}}) {
        SCOPED_TRACE(c.point.ToString() + " at cell size " + std::to_string(c.cellSize));
        TearDown();
        SetUp();
        Build({".....", ".....", ".....", "....."}, {}, c.cellSize);
        // For cells of 0.5 the first centre is (-1, -0.75) from the level in x and z. The point
        // (-0.75, -0.5) is half a cell further on both axes, so it is a tie again.
        level().transform().setPosition(c.levelAt);
        EXPECT_EQ(level().GetCellFromWorld(c.levelAt + c.point), c.cell);
    }
}

TEST_F(GridGlobalTest, LookupsFollowAMovedLevelWithSmallCells) {
    Build({"......", "......", "......"}, {}, 0.5f);
    level().transform().setPosition({3, 1, -7});
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 3; ++y) {
            const Vec3 centre = level().GetWorldCenterOfCell({x, y});
            // The offset of 0.2 stays below half a cell, 0.25, and height plays no part, so the
            // cell must not change.
            EXPECT_EQ(level().GetCellFromWorld(centre + Vec3(0.2f, 0.4f, -0.2f)), Int2(x, y));
        }
    // Six columns put the first centre 2.5 * 0.5 = 1.25 to the left of the level, three rows put
    // it 1 * 0.5 = 0.5 lower in z.
    platform::testing::ExpectNear(level().GetWorldCenterOfCell({0, 0}), Vec3(3 - 1.25f, 1, -7 - 0.5f), 1e-5f);
}

TEST_F(GridGlobalTest, RailsRepeatAtACellAndGoLastFirst) {
    Build({"#.", ".."});
    const Int2 cell{0, 1};
    // The drawing already has a rail at (0, 1), its top left; this adds a second entry for the
    // same cell.
    level().AuthorRail(cell);
    const auto& rails = level().PlacedRailList();
    ASSERT_EQ(rails.size(), 2u);
    platform::GameObject* first = rails[0].tile.get();
    level().RemoveRail(cell);
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_EQ(rails[0].tile.get(), first);  // the later entry went; its object stays
    EXPECT_TRUE(level().HasRail(cell));
    level().RemoveRail(cell);
    EXPECT_FALSE(level().HasRail(cell));
    level().RemoveRail(cell);  // nothing left: nothing happens
    EXPECT_TRUE(rails.empty());
    EXPECT_FALSE(level().HasRail({1, 0}));
}

TEST_F(GridGlobalTest, EachRailShowsTheTrackPieceOfItsRailNeighbours) {
    // The track art reads a mask of the rail's neighbours: 1 up, 2 right, 4 down, 8 left.
    Build({"..#..",   // y 3
           ".###.",   // y 2
           "..#.#",   // y 1
           "..###"});  // y 0
    auto mask = [this](Int2 cell) {
        for (const auto& rail : level().PlacedRailList())
            if (rail.position == cell)
                if (auto* r = rail.tile.get()->GetComponent<platform::MeshRenderer>()) {
                    EXPECT_EQ(r->art().name, "track");
                    return r->art().variant;
                }
        ADD_FAILURE() << "no rail at " << cell.ToString();
        return -1;
    };
    struct Case {
        Int2 cell;
        int mask;
    };
    // (2, 2) has rails on all four sides, 1 + 2 + 4 + 8 = 15; (2, 0) has one above and one to its
    // right, 1 + 2 = 3.
    const Case built[] = {{{2, 3}, 4}, {{1, 2}, 2}, {{2, 2}, 15}, {{3, 2}, 8}, {{2, 1}, 5},
                          {{4, 1}, 4}, {{2, 0}, 3}, {{3, 0}, 10}, {{4, 0}, 9}};
    for (const Case& c : built) EXPECT_EQ(mask(c.cell), c.mask) << c.cell.ToString();
    // Without the crossing its four arms lose that neighbour; the rail object itself stays.
    level().RemoveRail({2, 2});
    // (2, 1) drops from 5 to 4 by losing its upper neighbour; (2, 0) does not border the crossing
    // and keeps 3.
    const Case after[] = {{{2, 3}, 0}, {{1, 2}, 0}, {{3, 2}, 0}, {{2, 1}, 4}, {{2, 0}, 3}};
    for (const Case& c : after) EXPECT_EQ(mask(c.cell), c.mask) << c.cell.ToString();
}

TEST_F(GridGlobalTest, GetCellFindsTheFirstPlacedTileCarryingACell) {
    Build({"...", "..."});
    auto& tiles = level().placedTileList();
    auto* plain = Make("Plain", &level().transform());
    auto* cellA = Make("A", &level().transform());
    auto* cellB = Make("B", &level().transform());
    auto* a = cellA->AddComponent<Grid::BigCell>();
    cellB->AddComponent<Grid::BigCell>();
    // The plain tile comes first at (1, 0), so the lookup has to pass over a tile without a cell
    // and then stop at the first that carries one.
    tiles.push_back({{1, 0}, plain});
    tiles.push_back({{1, 0}, cellA});
    tiles.push_back({{1, 0}, cellB});
    tiles.push_back({{2, 1}, plain});
    EXPECT_EQ(level().GetCell({1, 0}), a);
    EXPECT_EQ(level().GetCell({2, 1}), nullptr);  // a tile without a cell
    EXPECT_EQ(level().GetCell({0, 0}), nullptr);  // nothing placed
}

TEST_F(GridGlobalTest, TrainsOccupyTheirCellsUntilCleared) {
    Build({"#####", "#####"}, {Def({1, 1}, MoveDirection::Right, 2), Def({3, 0}, MoveDirection::Right, 2)});
    Train& a = train(0);
    Train& b = train(1);
    // The head comes first. The 2 given to Def is the number of body cars a full train has; the
    // train starts with one, hence two cells.
    ASSERT_EQ(Cells(a), (std::vector<Int2>{{1, 1}, {0, 1}}));
    ASSERT_EQ(Cells(b), (std::vector<Int2>{{3, 0}, {2, 0}}));
    EXPECT_TRUE(level().HasTrain({0, 1}));
    EXPECT_FALSE(level().HasTrain({4, 0}));
    EXPECT_FALSE(level().HasTrain({0, 1}, &a));  // only a's own car stands there
    EXPECT_TRUE(level().HasTrain({2, 0}, &a));

    // A moving car announces the cell it heads to at once.
    a.SetLead(a.Head()->transform().position() + Vec3(1, 0, 0));
    a.HandleInput({1, 0}, {2, 1});
    EXPECT_TRUE(level().HasTrainNext({2, 1}));
    EXPECT_FALSE(level().HasTrain({2, 1}));

    // Just the flag changes: the train stays registered and its cars stay in place, yet the
    // lookups must pass over it.
    b.IsClear = true;
    EXPECT_FALSE(level().HasTrain({3, 0}));
    EXPECT_FALSE(level().HasTrainNext({3, 0}));
}

TEST_F(GridGlobalTest, TrainFullCountsClearedTrainsAndRegistryKeepsOneEntryEach) {
    Build({"####"}, {Def({1, 0}, MoveDirection::Right, 3), Def({3, 0}, MoveDirection::Right, 1)});
    EXPECT_TRUE(level().IsCheckTrainFull());  // the second train has its only body car
    // A cleared train counts as full for as long as it is registered. Once it is removed, only the
    // first train is left, with one of its three body cars.
    train(1).IsClear = true;
    EXPECT_TRUE(level().IsCheckTrainFull());
    Train* second = &train(1);
    level().RemoveTrain(second);
    EXPECT_FALSE(level().IsCheckTrainFull());
    // This train is already registered, so adding it again must not make a second entry.
    level().AddTrain(&train(0));
    EXPECT_EQ(level().Trains().size(), 1u);
    level().AddTrain(second);
    level().RemoveTrain(nullptr);
    EXPECT_EQ(level().Trains().size(), 2u);
}

TEST_F(GridGlobalTest, EachNewLevelBecomesCurrentButChildGridsDoNot) {
    GridGlobal* first = Build({"#"});
    EXPECT_EQ(GridGlobal::Instance(), first);
    auto* childObject = Make("Child");
    childObject->AddComponent<GridChildren>();
    EXPECT_EQ(GridGlobal::Instance(), first);
    GridGlobal* second = Build({"##"});
    EXPECT_EQ(GridGlobal::Instance(), second);
    // The instance outlives its level object only as an empty reference.
    platform::GameObject::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(GridGlobal::Instance(), nullptr);
}

}  // namespace
}  // namespace Game::Scripts::RuleController
