/*
 * Tests the grid through its XZ form (GridSystem3D) and its XY form (GridSystem2D): conversion
 * between cells and world points, storage, events, neighbours and editor drawing. MakeGrid
 * configures a grid while its object is inactive and then activates it, so the cells exist by the
 * time a test receives it. A grid is centred on its object's position, and its lowest corner lies
 * half the grid's extent below that. Conversion tables are written for the XZ grid and reused for
 * the XY grid with y and z swapped. Two small subclasses fill their cells with 100·x + y, so a
 * value read back tells which cell it came from.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem2D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "platform/ExpectVec.h"

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;
using platform::Vec3;
using platform::testing::ExpectNear;
using QM::GridSystem::GridGizmos;
using QM::GridSystem::GridSystem;
using QM::GridSystem::GridSystem2D;
using QM::GridSystem::GridSystem3D;

using ObjectGrid = GridSystem3D<Ref<GameObject>>;
using FlatGrid = GridSystem2D<Ref<GameObject>>;

/// Fills every cell at creation with 100·x + y, recording the order in which cells were made.
class NumberGrid : public GridSystem3D<int> {
public:
    // Cells in the order they were created, one entry per call of CreateGridObject.
    std::vector<Int2> made;
    int CreateGridObject(GridSystem<int>&, int x, int y) override {
        made.push_back({x, y});
        return 100 * x + y;
    }
};

/// Answers every world lookup with one fixed cell, and counts cell-size writes.
class FixedCellGrid : public GridSystem3D<int> {
public:
    using GridSystem3D<int>::GetGridPosition;
    int cellSizeWrites = 0;
    int CreateGridObject(GridSystem<int>&, int x, int y) override { return 100 * x + y; }
    // Declaring this hides the other GetGridPosition overloads of the base, which is why the using
    // line above brings them back; the tests also call the form that returns an Int2.
    void GetGridPosition(Vec3, int& x, int& y) const override { x = 1, y = 2; }
    // Still passes the value on, so counting does not change the size the grid ends up with.
    void SetCellSize(float value) override {
        ++cellSizeWrites;
        GridSystem3D<int>::SetCellSize(value);
    }
};

class GridSystemTest : public QM::GridSystem::testing::GridFixture {};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One conversion from a cell to a world point. With snap the expected point is the centre of the
// cell, without it the corner with the lowest coordinates.
struct CellToWorld {
    std::string what;
    Int2 size;
    float cellSize;
    Vec3 origin;
    Int2 cell;
    bool snap;
    Vec3 world;  // for the XZ grid; the XY grid has the same with z and y swapped
};

TEST_F(GridSystemTest, CellToWorldInBothPlanes) {
    // Take "cell size and grid position": 4x2 cells of size 2 span 8 by 4 around (10, -4), so the
    // lowest corner is (6, -6). The centre of cell (3, 1) is then 6 + 3.5 · 2 = 13 and -6 + 1.5 ·
    // 2 = -3. The height, 3, is the grid's own.
    const std::vector<CellToWorld> cases = {
        {"5x4 corner of (0, 0)", {5, 4}, 1, {}, {0, 0}, false, {-2.5f, 0, -2}},
        {"5x4 centre of (0, 0)", {5, 4}, 1, {}, {0, 0}, true, {-2, 0, -1.5f}},
        {"5x4 centre of (2, 2)", {5, 4}, 1, {}, {2, 2}, true, {0, 0, 0.5f}},
        {"5x5 centre of (2, 2) is the origin", {5, 5}, 1, {}, {2, 2}, true, {0, 0, 0}},
        {"5x5 corner of (0, 0)", {5, 5}, 1, {}, {0, 0}, false, {-2.5f, 0, -2.5f}},
        {"cell size and grid position", {4, 2}, 2, {10, 3, -4}, {3, 1}, true, {10 + 3, 3, -4 + 1}},
        {"outside cells still convert", {4, 2}, 1, {}, {-1, 5}, false, {-3, 0, 4}},
    };
    for (const CellToWorld& c : cases) {
        SCOPED_TRACE(c.what);
        auto* xz = MakeGrid<ObjectGrid>(c.size, c.cellSize, c.origin);
        ExpectNear(xz->GetWorldPosition(c.cell.x, c.cell.y, c.snap), c.world);
        // The grid's position is swapped as well as the expected point, so both grids describe the
        // same layout in different planes.
        auto* xy = MakeGrid<FlatGrid>(c.size, c.cellSize, {c.origin.x, c.origin.z, c.origin.y});
        ExpectNear(xy->GetWorldPosition(c.cell.x, c.cell.y, c.snap), {c.world.x, c.world.z, c.world.y});
        if (c.snap) {
            ExpectNear(xz->GetWorldPosition(c.cell), c.world);  // the Int2 form is the centre
        }
    }
}

// One conversion from a world point to a cell. The expected cell lies inside the grid even when
// the point does not.
struct WorldToCell {
    std::string what;
    Int2 size;
    float cellSize;
    Vec3 origin;
    Vec3 world;  // for the XZ grid
    Int2 cell;
};

TEST_F(GridSystemTest, WorldToCellFloorsAndClampsInBothPlanes) {
    // The distance from the lowest corner is divided by the cell size, floored and clamped. For
    // "grid position and cell size" the corner is (6, 6): (13.9 - 6) / 2 = 3.95 gives 3, and (6.1
    // - 6) / 2 = 0.05 gives 0. On the top edge the result is 5, clamped to 4. Infinity ends as 0
    // and not as the last cell, unlike a large finite value such as 3e12.
    const std::vector<WorldToCell> cases = {
        {"origin of a 5x4 grid", {5, 4}, 1, {}, {0, 0, 0}, {2, 2}},
        {"far outside clamps to the edge", {5, 4}, 1, {}, {10, 0, -10}, {4, 0}},
        {"just inside the lowest corner", {5, 4}, 1, {}, {-2.49f, 7, -1.99f}, {0, 0}},
        {"a line between cells belongs to the larger index", {5, 4}, 1, {}, {-1.5f, 0, 0}, {1, 2}},
        {"the top edge is the last cell", {5, 4}, 1, {}, {2.5f, 0, 2}, {4, 3}},
        {"grid position and cell size", {4, 4}, 2, {10, 0, 10}, {13.9f, 0, 6.1f}, {3, 0}},
        {"cell size 0 maps everything to (0, 0)", {5, 5}, 0, {}, {3, 0, -3}, {0, 0}},
        {"cell size 0 at the origin itself", {5, 5}, 0, {}, {0, 0, 0}, {0, 0}},
        {"positive infinity ends as 0", {5, 5}, 1, {}, {kInf, 0, 1}, {0, 3}},
        {"not a number ends as 0", {5, 5}, 1, {}, {1, 0, kNaN}, {3, 0}},
        {"beyond the integer range clamps", {5, 5}, 1, {}, {3e12f, 0, -3e12f}, {4, 0}},
    };
    for (const WorldToCell& c : cases) {
        SCOPED_TRACE(c.what);
        auto* xz = MakeGrid<ObjectGrid>(c.size, c.cellSize, c.origin);
        EXPECT_EQ(xz->GetGridPosition(c.world), c.cell);
        auto* xy = MakeGrid<FlatGrid>(c.size, c.cellSize, {c.origin.x, c.origin.z, c.origin.y});
        EXPECT_EQ(xy->GetGridPosition(Vec3{c.world.x, c.world.z, c.world.y}), c.cell);
    }
}

TEST_F(GridSystemTest, OnlyThePositionOfTheTransformEntersAConversion) {
    // The lowest corner is (1 - 2, 3 - 2) = (-1, 1), so the centre of cell (0, 0) is (-0.5, 1.5)
    // at height 2. Turning and scaling the object must not change that, in either direction.
    auto* grid = MakeGrid<ObjectGrid>({4, 4}, 1, {1, 2, 3});
    grid->transform().setEulerAngles({0, 45, 0});
    grid->transform().setLocalScale({3, 3, 3});
    ExpectNear(grid->GetWorldPosition(0, 0, true), {-0.5f, 2, 1.5f});
    EXPECT_EQ(grid->GetGridPosition(Vec3{-0.5f, 2, 1.5f}), Int2(0, 0));
}

TEST_F(GridSystemTest, SnappingGivesTheCentreOfTheCellUnderAPoint) {
    auto* grid = MakeGrid<ObjectGrid>({5, 4}, 1);
    // The point's height of 9 is replaced by the grid's own, 0. In x, 0.3 + 2.5 = 2.8 gives cell
    // 2, whose centre is 0.
    ExpectNear(grid->SnapWorldPosition({0.3f, 9, 0.9f}), {0, 0, 0.5f});
    // A point outside snaps to the centre of the nearest edge cell, here (0, 3).
    ExpectNear(grid->SnapWorldPosition({-40, 0, 40}), {-2, 0, 1.5f});
    grid->SetCellSize(2);  // the conversions follow at once
    // The grid now spans 10 by 8 with its corner at (-5, -4). The point is still in cell (2, 2),
    // but that cell's centre has moved to (0, 1).
    ExpectNear(grid->SnapWorldPosition({0.3f, 0, 0.9f}), {0, 0, 1});
}

TEST_F(GridSystemTest, TheCreationStepFillsEveryCellInIndexOrder) {
    auto* grid = MakeGrid<NumberGrid>({3, 2});
    ASSERT_EQ(grid->made.size(), 6u);
    // x is the outer loop and y the inner one, which matches the order of the cells in the array.
    const std::vector<Int2> order = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(grid->made, order);
    // Cell (x, y) sits at y + x·h: the cells of one x are contiguous.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid->GridArray()[i], 100 * order[i].x + order[i].y);
    EXPECT_EQ(grid->GetGridObject(2, 1), 201);
    // Rows are counted along x and columns along y, so a 3x2 grid has 3 rows.
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetColumnCount(), 2);
}

TEST_F(GridSystemTest, IndexConversionsRoundTripOverEveryCell) {
    auto* grid = MakeGrid<ObjectGrid>({5, 4});
    // One step in x skips a whole run of y: 0 + 1 · 4 = 4.
    EXPECT_EQ(grid->ToIndex(1, 0), 4);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 4; ++y) {
            // Starting outside the grid makes a conversion that leaves these untouched fail, even
            // for cell (0, 0).
            int rx = -1, ry = -1;
            grid->FromIndex(grid->ToIndex(x, y), rx, ry);
            EXPECT_EQ(Int2(rx, ry), Int2(x, y));
        }
    }
}

TEST_F(GridSystemTest, AddAndRemoveRaiseTheUpdateEventAsTheGridChanges) {
    auto* grid = MakeGrid<ObjectGrid>({3, 3});
    int events = 0;
    grid->OnGridUpdated.AddListener([&] { ++events; });
    Ref<GameObject> a(Make("A")), b(Make("B"));

    grid->AddGridObject(1, 2, a, true);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(grid->GetGridObject(1, 2), a);
    ExpectNear(a->transform().position(), {});  // the value is never moved
    grid->AddGridObject(1, 2, b, false);        // replaces
    EXPECT_EQ(grid->GetGridObject(Int2{1, 2}), b);

    grid->AddGridObject(-1, 0, a, false);  // outside: nothing stored, the event still fires
    grid->AddGridObject(3, 0, a, false);
    EXPECT_EQ(events, 4);
    // The two writes outside must not land in another cell. The first object was replaced earlier,
    // so finding it anywhere would mean one of them had.
    for (const auto& cell : grid->GridArray()) EXPECT_TRUE(!cell || cell == b);

    EXPECT_EQ(grid->RemoveGridObject(-1, 0), nullptr);  // outside: no event
    EXPECT_EQ(events, 4);
    // Removing hands back what was stored and leaves the cell empty.
    EXPECT_EQ(grid->RemoveGridObject(1, 2), b);
    EXPECT_EQ(grid->GetGridObject(1, 2), nullptr);
    EXPECT_EQ(events, 5);
    EXPECT_EQ(grid->RemoveGridObject(0, 0), nullptr);  // empty but inside: still an event
    EXPECT_EQ(events, 6);
    EXPECT_TRUE(b);  // removing never destroys
}

TEST_F(GridSystemTest, LookupsMissOutsideTheGridAndTreatDestroyedObjectsAsEmpty) {
    auto* grid = MakeGrid<ObjectGrid>({3, 3});
    GameObject* edge = Make("Edge");
    grid->AddGridObject(2, 0, edge, false);
    Ref<GameObject> got;
    EXPECT_FALSE(grid->TryGetGridObject(5, 0, got));
    // A cell inside the grid that holds nothing is a miss as well.
    EXPECT_FALSE(grid->TryGetGridObject(1, 1, got));
    EXPECT_FALSE(grid->IsInBounds({3, 0}));
    EXPECT_TRUE(grid->IsInBounds({2, 2}));
    // Far outside, a world lookup reads the nearest edge cell.
    EXPECT_TRUE(grid->TryGetGridObject(Vec3{50, 0, -50}, got));
    EXPECT_EQ(got, edge);
    EXPECT_EQ(grid->GetGridObject(Vec3{50, 0, -50}), edge);

    // The cell still holds its reference, but a reference to a destroyed object compares as null,
    // so the lookup must report a miss.
    GameObject::DestroyImmediate(edge);
    EXPECT_FALSE(grid->TryGetGridObject(2, 0, got));
    EXPECT_EQ(grid->GetGridObject(2, 0), nullptr);

    auto* numbers = MakeGrid<NumberGrid>({2, 2});
    int value = -1;
    EXPECT_TRUE(numbers->TryGetGridObject(0, 0, value));  // a value type is never "null"
    EXPECT_EQ(value, 0);
}

TEST_F(GridSystemTest, WorldLookupsGoThroughAnOverriddenConversion) {
    auto* grid = MakeGrid<FixedCellGrid>({3, 3});
    int value = 0;
    // The built-in conversion would clamp this point to cell (0, 0) and read 0, and the next one
    // to (2, 2) and read 202. Reading 102 both times shows that the override is used.
    EXPECT_EQ(grid->GetGridObject(Vec3{-9, 0, -9}), 102);
    EXPECT_TRUE(grid->TryGetGridObject(Vec3{9, 0, 9}, value));
    EXPECT_EQ(value, 102);
    EXPECT_EQ(grid->GetGridPosition(Vec3{}), Int2(1, 2));
    ExpectNear(grid->SnapWorldPosition({}), grid->GetWorldPosition(1, 2, true));
}

TEST_F(GridSystemTest, SetUpGridReshapesWithEmptyCellsAndNoEvent) {
    auto* grid = MakeGrid<FixedCellGrid>({2, 2});
    int events = 0;
    grid->OnGridUpdated.AddListener([&] { ++events; });
    grid->SetUpGrid({4, 3}, 0.5f);
    EXPECT_EQ(grid->GridSize(), Int2(4, 3));
    // The counter runs from the creation of the grid, so the 1 covers MakeGrid as well as
    // SetUpGrid.
    EXPECT_EQ(grid->cellSizeWrites, 1);  // through the property
    EXPECT_FLOAT_EQ(grid->CellSize(), 0.5f);
    ASSERT_EQ(grid->GridArray().size(), 12u);
    // A cell filled by CreateGridObject would hold 100·x + y, which is 0 only for cell (0, 0).
    for (int v : grid->GridArray()) EXPECT_EQ(v, 0);  // CreateGridObject is not called
    EXPECT_EQ(events, 0);

    grid->SetUpGrid({-2, 3}, 1);  // a nonsense size leaves no cells, and nothing to crash on
    EXPECT_TRUE(grid->GridArray().empty());
    grid->AddGridObject(0, 0, 7, false);
    // The 7 was not stored, and a lookup without a cell gives the default value of the type.
    EXPECT_EQ(grid->GetGridObject(0, 0), 0);
}

TEST_F(GridSystemTest, NeighboursComeInTableOrderInsideTheGrid) {
    auto* grid = MakeGrid<ObjectGrid>({3, 3});
    struct Case {
        Int2 pos;
        bool diagonals;
        std::vector<Int2> expected;
    };
    // The sides come first, as +y, -y, +x, -x, followed by the corners (+1, +1), (-1, +1), (-1,
    // -1), (+1, -1). Cells outside are skipped without changing the order of the rest: from (0, 0)
    // that leaves (0, 1), (1, 0), (1, 1).
    const std::vector<Case> cases = {
        {{0, 0}, true, {{0, 1}, {1, 0}, {1, 1}}},
        {{0, 0}, false, {{0, 1}, {1, 0}}},
        {{1, 1}, true, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 2}, {0, 2}, {0, 0}, {2, 0}}},
        {{2, 2}, false, {{2, 1}, {1, 2}}},
        {{-1, 1}, true, {{0, 1}, {0, 2}, {0, 0}}},  // a cell outside still has in-grid neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.ToString() + (c.diagonals ? " with diagonals" : " sides only"));
        EXPECT_EQ(grid->GetNeighbors(c.pos, c.diagonals), c.expected);
        if (c.diagonals) {
            // Leaving out the second argument includes the diagonals.
            EXPECT_EQ(grid->GetNeighbors(c.pos), c.expected);
        }
    }
}

// Stands in for the editor's drawing and keeps the boxes and spheres in the order they were drawn,
// so the two grids can be told apart by index. Lines are not recorded.
class RecordingGizmos : public GridGizmos {
public:
    std::vector<std::pair<Vec3, Vec3>> boxes;
    std::vector<std::pair<Vec3, float>> spheres;
    void DrawWireCube(Vec3 center, Vec3 size) override { boxes.push_back({center, size}); }
    void DrawSphere(Vec3 center, float radius) override { spheres.push_back({center, radius}); }
    void DrawLine(Vec3, Vec3) override {}
};

TEST_F(GridSystemTest, EditorDrawingOutlinesTheGridAndMarksFilledCells) {
    auto* xz = MakeGrid<ObjectGrid>({5, 4}, 2, {1, 0, 1});
    auto* xy = MakeGrid<FlatGrid>({5, 4}, 2, {1, 1, 0});
    xz->AddGridObject(0, 0, Make("A"), false);
    xy->AddGridObject(0, 0, Make("B"), false);
    RecordingGizmos drawn;
    xz->OnDrawGizmos(drawn);
    xy->OnDrawGizmos(drawn);
    ASSERT_EQ(drawn.boxes.size(), 2u);
    // 5 and 4 cells of size 2 make an outline of 10 by 8, with no thickness across the grid's
    // plane.
    ExpectNear(drawn.boxes[0].second, {10, 0, 8});
    ExpectNear(drawn.boxes[1].second, {10, 8, 0});
    // One sphere per grid although each has 20 cells: only the filled cell is marked.
    ASSERT_EQ(drawn.spheres.size(), 2u);
    // The lowest corner is (1 - 5, 1 - 4) = (-4, -3), and half a cell further is the centre of
    // cell (0, 0), at (-3, -2).
    ExpectNear(drawn.spheres[0].first, {-3, 0, -2});
    EXPECT_FLOAT_EQ(drawn.spheres[0].second, 0.2f);
    ExpectNear(drawn.spheres[1].first, {-3, -2, 0});

    typename ObjectGrid::Settings off;
    off.drawGizmos = false;
    // The switch also takes effect on a grid that is already awake and holds an object.
    xz->Configure(off);
    RecordingGizmos none;
    xz->OnDrawGizmos(none);
    EXPECT_TRUE(none.boxes.empty() && none.spheres.empty());
}

}  // namespace
