/*
 * Checks that a hexagonal grid fills itself outwards from its centre with template copies as soon
 * as it is activated. The number of filled cells is compared with the number of copies made, for
 * both orientations, and the fill is also started by hand from cells outside the grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/samples/Hex.h"

namespace QM::GridSystem::testing {
namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;

class HexTest : public GridFixture {
protected:
    int copies = 0;

    Hex* MakeHex(int rings, Hex::HexOrientation orientation) {
        GameObject* o = Make("Hex");
        // Kept inactive until size, orientation, ring count and template are set, because
        // activation does the filling.
        o->SetActive(false);
        Hex* hex = o->AddComponent<Hex>();
        Hex::Settings settings;
        settings.gridSize = {7, 7};
        hex->Configure(settings);
        hex->SetOrientation(orientation);
        hex->x = rings;
        hex->prefab = platform::Prefab("Cell", [this](GameObject&) { ++copies; });
        o->SetActive(true);
        return hex;
    }

    // Visits columns first and rows within them, so the cells come out sorted by x, then y.
    static std::vector<Int2> Filled(const Hex& hex) {
        std::vector<Int2> out;
        for (int x = 0; x < hex.GridSize().x; ++x)
            for (int y = 0; y < hex.GridSize().y; ++y)
                if (hex.GetGridObject(x, y)) out.push_back({x, y});
        return out;
    }
};

TEST_F(HexTest, FillsTheCellsWithinRingsOfTheCentreWithOneCopyEach) {
    struct Case {
        int rings;
        // From one ring on, n rings hold 1 + 3n(n - 1) cells: 7 for two and 19 for three. Three
        // rings reach two cells from (3, 3), which still fits in 7 × 7.
        size_t cells;
    } cases[] = {{0, 0}, {1, 1}, {2, 7}, {3, 19}};
    for (auto orientation : {Hex::HexOrientation::FlatTop, Hex::HexOrientation::PointyTop}) {
        for (const Case& c : cases) {
            // The counter belongs to the fixture and would otherwise carry over from the previous
            // case.
            copies = 0;
            Hex* hex = MakeHex(c.rings, orientation);
            std::vector<Int2> filled = Filled(*hex);
            SCOPED_TRACE(::testing::Message() << "rings " << c.rings << ", orientation " << int(orientation));
            EXPECT_EQ(filled.size(), c.cells);
            // A cell filled twice would raise the copies above the filled cells.
            EXPECT_EQ(copies, static_cast<int>(c.cells)) << "no copy is made outside the grid's cells";
            for (Int2 cell : filled) {
                GameObject* copy = hex->GetGridObject(cell).get();
                EXPECT_EQ(copy->transform().position(), hex->GetWorldPosition(cell.x, cell.y, true));
            }
        }
    }
}

TEST_F(HexTest, TwoRingsAreTheCentreAndItsNeighbours) {
    for (auto orientation : {Hex::HexOrientation::FlatTop, Hex::HexOrientation::PointyTop}) {
        Hex* hex = MakeHex(2, orientation);
        std::vector<Int2> expected = hex->GetNeighbors({3, 3});
        expected.push_back({3, 3});
        std::vector<Int2> filled = Filled(*hex);
        // Neighbours come in the grid's own order, so both lists are sorted before they are
        // compared.
        auto less = [](Int2 a, Int2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
        std::sort(expected.begin(), expected.end(), less);
        std::sort(filled.begin(), filled.end(), less);
        EXPECT_EQ(filled, expected);
    }
}

TEST_F(HexTest, AStartOutsideTheGridMakesNoCopy) {
    Hex* hex = MakeHex(0, Hex::HexOrientation::FlatTop);
    hex->DrawBFS(-1, 3, 2);
    // The last valid index is 6, so (7, 7) is just past the far corner.
    hex->DrawBFS(7, 7, 1);
    EXPECT_EQ(copies, 0);
    EXPECT_TRUE(Filled(*hex).empty());
}

}  // namespace
}  // namespace QM::GridSystem::testing
