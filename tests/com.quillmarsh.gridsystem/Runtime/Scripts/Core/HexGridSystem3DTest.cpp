/*
 * Checks the geometry of a hexagonal grid in both orientations: where cell centres lie, which cell
 * a world position falls into, and which cells touch. Hand-worked tables are run case by case
 * through grids from one helper, which holds back activation until the settings are in. A round
 * trip over a whole grid ties the two conversions together, and the last test pins down what
 * activation itself sets up.
 */
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/HexGridSystem3D.h"
#include "platform/ExpectVec.h"

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;
using platform::Vec3;
using platform::testing::ExpectNear;

using HexGrid = QM::GridSystem::HexGridSystem3D<Ref<GameObject>>;
using Orientation = HexGrid::HexOrientation;

class HexGridSystem3DTest : public QM::GridSystem::testing::GridFixture {
protected:
    // Adds the component to an inactive object because activation runs the creation step.
    // Position, size, cell size and orientation are thus in place before that step reads them.
    HexGrid* MakeHex(Orientation orientation, Int2 size = {4, 4}, float cellSize = 1, Vec3 position = {}) {
        GameObject* o = Make("Hex");
        o->SetActive(false);
        o->transform().setPosition(position);
        auto* grid = o->AddComponent<HexGrid>();
        HexGrid::Settings settings;
        settings.gridSize = size;
        settings.cellSize = cellSize;
        grid->Configure(settings);
        grid->SetOrientation(orientation);
        o->SetActive(true);
        return grid;
    }
};

struct Centre {
    Orientation orientation;
    Int2 cell;
    Vec3 world;
};

TEST_F(HexGridSystem3DTest, CellCentresOfBothOrientations) {
    // Flat-top columns lie √3/2 ≈ 0.866 cells apart, so column 1 is at −1.2320508 + 0.8660254 =
    // −0.3660254. Pointy top swaps the roles of x and z.
    const std::vector<Centre> cases = {
        {Orientation::FlatTop, {0, 0}, {-1.2320508f, 0, -1.5f}},
        {Orientation::FlatTop, {1, 0}, {-0.3660254f, 0, -1.0f}},  // odd columns sit half a cell up
        {Orientation::FlatTop, {2, 2}, {0.5f, 0, 0.5f}},
        {Orientation::PointyTop, {0, 0}, {-1.5f, 0, -1.2320508f}},
        {Orientation::PointyTop, {0, 1}, {-1.0f, 0, -0.3660254f}},  // odd rows sit half a cell right
    };
    for (const Centre& c : cases) {
        SCOPED_TRACE(c.cell.ToString());
        HexGrid* grid = MakeHex(c.orientation);
        ExpectNear(grid->GetWorldPosition(c.cell.x, c.cell.y, true), c.world, 1e-6f);
        ExpectNear(grid->GetWorldPosition(c.cell.x, c.cell.y, false), c.world, 1e-6f);  // always the centre
    }
    // Cell size and the grid's position scale and move the whole pattern.
    HexGrid* moved = MakeHex(Orientation::FlatTop, {4, 4}, 2, {10, 3, -10});
    // On the unit grid cell (1, 0) is at (−0.3660254, 0, −1). Doubled and moved, its z becomes −10
    // − 2 = −12.
    ExpectNear(moved->GetWorldPosition(1, 0, true), {10 - 0.7320508f, 3, -12}, 1e-5f);
}

TEST_F(HexGridSystem3DTest, EveryCentreMapsBackToItsCell) {
    for (Orientation orientation : {Orientation::FlatTop, Orientation::PointyTop}) {
        for (float cellSize : {1.0f, 0.7f}) {
            // Unequal sides make swapped axes show up, and 0.7 has no exact float form, so the
            // lookup has to absorb rounding error in the centres.
            HexGrid* grid = MakeHex(orientation, {7, 6}, cellSize, {3, 0, -2});
            for (int x = 0; x < 7; ++x)
                for (int y = 0; y < 6; ++y)
                    EXPECT_EQ(grid->GetGridPosition(grid->GetWorldPosition(x, y, true)), Int2(x, y))
                        << int(orientation) << " cell size " << cellSize;
        }
    }
}

struct Lookup {
    std::string what;
    Orientation orientation;
    Vec3 world;
    Int2 cell;
};

TEST_F(HexGridSystem3DTest, WorldToCellRoundsHalvesToEvenAndClamps) {
    // Flat top, 4 × 4, cell size 1: in column 0 the row is the nearest integer to z + 1.5.
    const float column0 = -1.2320508f;
    // In column 1, z = 0 gives 1.5 less the half-cell shift, so row 1; the same z in column 0
    // gives row 2.
    const std::vector<Lookup> cases = {
        {"0.5 rounds to 0", Orientation::FlatTop, {column0, 0, -1.0f}, {0, 0}},
        {"1.5 rounds to 2", Orientation::FlatTop, {column0, 0, 0.0f}, {0, 2}},
        {"2.5 rounds to 2", Orientation::FlatTop, {column0, 0, 1.0f}, {0, 2}},
        {"odd columns shift the row", Orientation::FlatTop, {-0.3660254f, 0, 0.0f}, {1, 1}},
        {"far outside clamps to a corner", Orientation::FlatTop, {-50, 0, 50}, {0, 3}},
        {"pointy top: 2.5 rounds to 2", Orientation::PointyTop, {1.0f, 0, -1.2320508f}, {2, 0}},
        {"pointy top: 0.5 rounds to 0", Orientation::PointyTop, {-1.0f, 0, -1.2320508f}, {0, 0}},
        {"pointy top far outside", Orientation::PointyTop, {50, 0, -50}, {3, 0}},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MakeHex(c.orientation)->GetGridPosition(c.world), c.cell);
    }
}

TEST_F(HexGridSystem3DTest, LookupsByWorldPositionReadTheNearestEdgeCell) {
    HexGrid* grid = MakeHex(Orientation::PointyTop);
    GameObject* edge = Make("Edge");
    grid->AddGridObject(3, 0, edge, true);
    // x = 50 clamps to column 3 and z = −50 to row 0, the cell that was just filled.
    EXPECT_EQ(grid->GetGridObject(Vec3{50, 0, -50}), edge);
    ExpectNear(grid->SnapWorldPosition({50, 0, -50}), grid->GetWorldPosition(3, 0, true));
}

struct Neighbours {
    Orientation orientation;
    Int2 cell;
    std::vector<Int2> expected;
};

TEST_F(HexGridSystem3DTest, NeighboursFollowOrientationAndParity) {
    // The lists are compared in order, so the sequence of neighbours is fixed as well as the set.
    // From (−1, 0) the odd-column offsets reach (0, 0) and (0, 1), while the even ones would reach
    // only (0, 0). In C++ −1 % 2 is −1, so a parity test against 1 would take this column for
    // even.
    const std::vector<Neighbours> cases = {
        {Orientation::FlatTop, {0, 0}, {{0, 1}, {1, 0}}},                          // even column
        {Orientation::FlatTop, {1, 0}, {{1, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 1}}},  // odd column
        {Orientation::FlatTop, {2, 2}, {{2, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}}},
        {Orientation::PointyTop, {0, 1}, {{1, 1}, {1, 0}, {0, 0}, {0, 2}, {1, 2}}},  // odd row
        {Orientation::PointyTop, {2, 2}, {{3, 2}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}}},
        {Orientation::FlatTop, {-1, 0}, {{0, 0}, {0, 1}}},  // −1 is odd
    };
    for (const Neighbours& c : cases) {
        SCOPED_TRACE(c.cell.ToString());
        EXPECT_EQ(MakeHex(c.orientation)->GetNeighbors(c.cell), c.expected);
    }
}

TEST_F(HexGridSystem3DTest, SpacingFactorsAreSetByTheCreationStep) {
    GameObject* o = Make("Asleep");
    o->SetActive(false);
    auto* grid = o->AddComponent<HexGrid>();
    // The creation step has not run on the inactive object, so the factor is still zero.
    // Activating without Configure then builds the default 25 cells.
    EXPECT_EQ(grid->Sqrt3Over2(), 0.0f);
    o->SetActive(true);
    EXPECT_EQ(grid->Sqrt3Over2(), 0.8660254f);
    EXPECT_EQ(grid->GridArray().size(), 25u);
}

}  // namespace
