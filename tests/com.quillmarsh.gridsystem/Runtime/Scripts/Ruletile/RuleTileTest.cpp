/*
 * Checks the choice of template and turn for a cell against a table written out by hand. The table
 * is first tested on its own: turning each template's unturned shape by the row's angle must give
 * the row's neighbourhood. Then all 256 combinations of eight neighbours are reduced to a row and
 * the rule's answer is compared with it. Further tests tie the sign of the angles to world
 * directions and cover an unset template and the plain brush, which ignores its surroundings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/ObjectBrush.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTile.h"
#include "platform/ExpectVec.h"

namespace {

using platform::Int2;
using platform::Prefab;
using platform::Quat;
using platform::Vec3;
using QM::GridSystem::Ruletile::BaseRuleTile;
using QM::GridSystem::Ruletile::ObjectBrush;
using QM::GridSystem::Ruletile::RuleTile;

using Field = Prefab RuleTile::*;
using Names = std::set<std::string>;

// The result is a set, so word order does not matter, and empty text gives an empty set, which
// stands for no neighbours.
Names Split(const std::string& text) {
    Names out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.insert(word);
    return out;
}

/// The rule as the table of its rows: occupied sides, counted diagonals, template, angle in degrees.
struct Row {
    // Diagonals list just the corners whose two adjoining sides are both occupied. With U and UL
    // occupied but L empty, the row is the one for "U" with no diagonals.
    std::string sides, diagonals;
    Field field;
    int angle;
};
// There are 47 rows: 1 without sides, 4 with one side, 10 with two, 16 with three and 16 with
// four. Opposite sides enclose no corner, so "U D" and "L R" take one row each, while each
// adjoining pair takes two, with and without its corner. Three sides enclose two corners, hence
// four rows for each such set.
const std::vector<Row> kRows = {
    {"", "", &RuleTile::singlePrefab, 0},
    {"U", "", &RuleTile::singleEdgePrefab, 180},
    {"D", "", &RuleTile::singleEdgePrefab, 0},
    {"L", "", &RuleTile::singleEdgePrefab, 90},
    {"R", "", &RuleTile::singleEdgePrefab, -90},
    {"U D", "", &RuleTile::edgeWith2SidePrefab, 90},
    {"U L", "", &RuleTile::cornerPrefabWithCorner, 180},
    {"U L", "UL", &RuleTile::cornerPrefab, 180},
    {"D L", "", &RuleTile::cornerPrefabWithCorner, 90},
    {"D L", "DL", &RuleTile::cornerPrefab, 90},
    {"U R", "", &RuleTile::cornerPrefabWithCorner, -90},
    {"U R", "UR", &RuleTile::cornerPrefab, -90},
    {"D R", "", &RuleTile::cornerPrefabWithCorner, 0},
    {"D R", "DR", &RuleTile::cornerPrefab, 0},
    {"L R", "", &RuleTile::edgeWith2SidePrefab, 0},
    {"U D L", "", &RuleTile::edgePrefabWith2Diagonal, -90},
    {"U D L", "UL", &RuleTile::edgePrefabWith1DiagonalL, -90},
    {"U D L", "DL", &RuleTile::edgePrefabWith1DiagonalR, -90},
    {"U D L", "UL DL", &RuleTile::edgePrefab, -90},
    {"U D R", "", &RuleTile::edgePrefabWith2Diagonal, 90},
    {"U D R", "UR", &RuleTile::edgePrefabWith1DiagonalR, 90},
    {"U D R", "DR", &RuleTile::edgePrefabWith1DiagonalL, 90},
    {"U D R", "UR DR", &RuleTile::edgePrefab, 90},
    {"U L R", "", &RuleTile::edgePrefabWith2Diagonal, 0},
    {"U L R", "UL", &RuleTile::edgePrefabWith1DiagonalR, 0},
    {"U L R", "UR", &RuleTile::edgePrefabWith1DiagonalL, 0},
    {"U L R", "UL UR", &RuleTile::edgePrefab, 0},
    {"D L R", "", &RuleTile::edgePrefabWith2Diagonal, 180},
    {"D L R", "DL", &RuleTile::edgePrefabWith1DiagonalL, 180},
    {"D L R", "DR", &RuleTile::edgePrefabWith1DiagonalR, 180},
    {"D L R", "DL DR", &RuleTile::edgePrefab, 180},
    {"U D L R", "", &RuleTile::crossPrefab, 0},
    {"U D L R", "UL", &RuleTile::invertedTopThreePrefab, 180},
    {"U D L R", "UR", &RuleTile::invertedTopThreePrefab, -90},
    {"U D L R", "DL", &RuleTile::invertedTopThreePrefab, 90},
    {"U D L R", "DR", &RuleTile::invertedTopThreePrefab, 0},
    {"U D L R", "UL UR", &RuleTile::invertedTopPrefab, 180},
    {"U D L R", "UL DL", &RuleTile::invertedTopPrefab, 90},
    {"U D L R", "UR DL", &RuleTile::slashPrefab, 0},
    {"U D L R", "UL DR", &RuleTile::slashPrefab, 90},
    {"U D L R", "UR DR", &RuleTile::invertedTopPrefab, -90},
    {"U D L R", "DL DR", &RuleTile::invertedTopPrefab, 0},
    {"U D L R", "UL UR DL", &RuleTile::invertedCornerPrefab, 180},
    {"U D L R", "UL UR DR", &RuleTile::invertedCornerPrefab, -90},
    {"U D L R", "UL DL DR", &RuleTile::invertedCornerPrefab, 90},
    {"U D L R", "UR DL DR", &RuleTile::invertedCornerPrefab, 0},
    {"U D L R", "UL UR DL DR", &RuleTile::centerPrefab, 0},
};

/// What each template shows unturned: its occupied sides and diagonals.
const std::vector<std::pair<Field, std::string>> kShapes = {
    {&RuleTile::singlePrefab, ""},
    {&RuleTile::singleEdgePrefab, "D"},
    {&RuleTile::edgeWith2SidePrefab, "L R"},
    {&RuleTile::cornerPrefab, "D R DR"},
    {&RuleTile::cornerPrefabWithCorner, "D R"},
    {&RuleTile::edgePrefab, "U L R UL UR"},
    {&RuleTile::edgePrefabWith1DiagonalR, "U L R UL"},
    {&RuleTile::edgePrefabWith1DiagonalL, "U L R UR"},
    {&RuleTile::edgePrefabWith2Diagonal, "U L R"},
    {&RuleTile::crossPrefab, "U D L R"},
    {&RuleTile::invertedTopThreePrefab, "U D L R DR"},
    {&RuleTile::invertedTopPrefab, "U D L R DL DR"},
    {&RuleTile::slashPrefab, "U D L R UR DL"},
    {&RuleTile::invertedCornerPrefab, "U D L R UR DL DR"},
    {&RuleTile::centerPrefab, "U D L R UL UR DL DR"},
};

// A field used in the table but missing from kShapes throws, so a new template needs an entry in
// both.
const std::string& ShapeOf(Field field) {
    for (const auto& [f, shape] : kShapes)
        if (f == field) return shape;
    throw std::logic_error("no shape");
}

/// A quarter turn clockwise seen from above: up to right, right to down, down to left, left to up.
Names Turn(const Names& shape, int degrees) {
    static const std::map<std::string, std::string> quarter = {{"U", "R"},   {"R", "D"},   {"D", "L"},
                                                               {"L", "U"},   {"UL", "UR"}, {"UR", "DR"},
                                                               {"DR", "DL"}, {"DL", "UL"}};
    Names out = shape;
    // The remainder keeps the sign in C++, so adding 4 brings negative turns into 0 to 3. For -90
    // this gives -1, then 3 quarter turns, and "D" goes to L, U and finally R, as the row for "R"
    // expects.
    for (int turns = ((degrees / 90) % 4 + 4) % 4; turns > 0; --turns) {
        // A separate set is filled so that a name already moved is not moved again within the same
        // quarter turn.
        Names next;
        for (const std::string& d : out) next.insert(quarter.at(d));
        out = next;
    }
    return out;
}

// Covers the angles the table uses. Any angle other than 90, 180 and -90 falls to identity, which
// is right for 0, but a row written with 270 would be compared with no turn at all.
Quat RotationOf(int degrees) {
    switch (degrees) {
        case 90:
            return Quat::EulerRadians(0, 1.5707964f, 0);
        case 180:
            return Quat::EulerRadians(0, 3.1415927f, 0);
        case -90:
            return Quat::EulerRadians(0, -1.5707964f, 0);
        default:
            return Quat::identity();
    }
}

// The eight neighbours in the rule's order, as names and grid steps.
const std::vector<std::pair<std::string, Int2>> kNeighbours = {
    {"U", {0, 1}},   {"D", {0, -1}}, {"L", {-1, 0}},   {"R", {1, 0}},
    {"UL", {-1, 1}}, {"UR", {1, 1}}, {"DL", {-1, -1}}, {"DR", {1, -1}},
};

class RuleTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each template is named after its shape, so a mismatch prints the neighbourhood that the
        // wrong template shows. The empty shape is given a word of its own to keep the message
        // readable.
        for (const auto& [field, shape] : kShapes)
            rule.*field = Prefab(shape.empty() ? "single" : shape, [](auto&) {});
    }
    RuleTile rule;
};

// The rule itself is not called here; this ties kRows to kShapes, so that the next test can
// compare the rule with the table. For "U D L" with both corners, edgePrefab's "U L R UL UR"
// turned three quarters becomes "L D U DL UL".
TEST_F(RuleTileTest, EveryRowTurnsItsTemplatesShapeOntoItsNeighbourhood) {
    for (const Row& row : kRows) {
        SCOPED_TRACE("sides '" + row.sides + "' diagonals '" + row.diagonals + "'");
        Names wanted = Split(row.sides);
        for (const std::string& d : Split(row.diagonals)) wanted.insert(d);
        EXPECT_EQ(Turn(Split(ShapeOf(row.field)), row.angle), wanted);
    }
}

TEST_F(RuleTileTest, EachOfThe256NeighbourhoodsFallsInExactlyOneRow) {
    // Away from the origin and with a negative y, so an answer that used absolute cells in place
    // of offsets would differ.
    const Int2 cell{4, -3};
    for (int bits = 0; bits < 256; ++bits) {
        BaseRuleTile::PlacedTiles placed;
        BaseRuleTile::SelectedCells selected;
        Names occupied;
        for (int i = 0; i < 8; ++i) {
            // Bit i stands for neighbour i: bits 21 is U, L and UL. The even ones go in as placed,
            // with a null object, so being a key is what counts and not the tile behind it.
            if (!(bits & (1 << i))) continue;
            occupied.insert(kNeighbours[i].first);
            Int2 n = cell + kNeighbours[i].second;
            // Placed and selected neighbours count alike.
            if (i % 2)
                selected.insert(n);
            else
                placed[n] = nullptr;
        }
        if (bits % 3 == 0) placed[cell] = nullptr;  // the cell itself is never looked at

        // Reduces the neighbourhood to what the table lists. Bits 21 keeps "UL" and gives
        // cornerPrefab at 180; bits 17 is U and UL without L, so the corner is dropped and the
        // single edge at 180 remains.
        Names sides, diagonals;
        for (std::string s : {"U", "D", "L", "R"})
            if (occupied.contains(s)) sides.insert(s);
        for (std::string d : {"UL", "UR", "DL", "DR"})
            if (occupied.contains(d) && sides.contains(d.substr(0, 1)) && sides.contains(d.substr(1, 1)))
                diagonals.insert(d);

        std::vector<const Row*> matches;
        for (const Row& row : kRows)
            if (Split(row.sides) == sides && Split(row.diagonals) == diagonals) matches.push_back(&row);
        SCOPED_TRACE("neighbourhood bits " + std::to_string(bits));
        // No match would mean a gap in the table and two an ambiguity. It has to stop the test,
        // because matches[0] is read below.
        ASSERT_EQ(matches.size(), 1u);

        auto result = rule.GetPrefabForPosition(cell.x, cell.y, placed, selected);
        EXPECT_TRUE(result.prefab == rule.*(matches[0]->field)) << result.prefab.name();
        EXPECT_TRUE(result.rotation == RotationOf(matches[0]->angle)) << result.rotation.ToString();
    }
}

TEST_F(RuleTileTest, APositiveTurnIsClockwiseSeenFromAbove) {
    // A single edge unturned reaches down (−Z); turned, it must reach the one neighbour there is.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kNeighbours[i].first);
        // The first four neighbours are the sides. Grid y maps to world z, so a step up of (0, 1)
        // is expected as (0, 0, 1).
        Int2 step = kNeighbours[i].second;
        auto result = rule.GetPrefabForPosition(0, 0, {{step, nullptr}}, {});
        ASSERT_TRUE(result.prefab == rule.singleEdgePrefab);
        platform::testing::ExpectNear(result.rotation * Vec3{0, 0, -1},
                                      {static_cast<float>(step.x), 0, static_cast<float>(step.y)});
    }
}

TEST_F(RuleTileTest, AnUnsetTemplateIsAnsweredAsNoTemplate) {
    rule.cornerPrefab = Prefab();
    // Up and left are placed and the corner between them is selected, which leads to cornerPrefab.
    // The answer stays empty even though the other templates are set.
    auto result = rule.GetPrefabForPosition(0, 0, {{{0, 1}, nullptr}, {{-1, 0}, nullptr}}, {{-1, 1}});
    EXPECT_FALSE(result.HasPrefab());
}

TEST(ObjectBrushTest, PaintsTheSameTemplateUnturnedInEveryNeighbourhood) {
    ObjectBrush brush(Prefab("Dot", [](auto&) {}));
    BaseRuleTile::PlacedTiles around;
    for (const auto& [name, step] : kNeighbours) around[step] = nullptr;
    // The selected cell (0, 1) is passed both times, so the brush is tried with one occupied
    // neighbour and with all eight.
    for (const auto& placed : {BaseRuleTile::PlacedTiles{}, around}) {
        auto result = brush.GetPrefabForPosition(0, 0, placed, {{0, 1}});
        EXPECT_TRUE(result.prefab == brush.objectToPaint);
        EXPECT_TRUE(result.rotation == Quat::identity());
    }
}

}  // namespace
