/*
 * Checks the board path search in two ways: on small drawn maps with known walks, and on random
 * maps against a search run afresh. Draw turns rows of text into cells and rebuilds the one graph
 * the fixture holds, so a graph reference shows the latest drawing. Walks come back as node
 * indices and are turned into grid positions before they are compared. Both tests rest on the same
 * property: the walk read from a search rooted at the goal equals the walk of a search rooted at
 * the start, ties included.
 */
#include "_Game/Scripts/PathFinder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "_Game/Scripts/Grid/BoardGraph.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/OrderedMap.h"
#include "platform/WorldFixture.h"

namespace Game::Scripts {
namespace {

using Grid::BoardGraph;
using platform::Int2;
using Cells = std::vector<Int2>;

class PathFinderTest : public platform::testing::WorldFixture {
protected:
    /// A graph of a drawing: '.' a free cell, '#' a cell with a box, ' ' no cell; the first row is
    /// the top.
    BoardGraph& Draw(const std::vector<std::string>& rows) {
        // One test draws many maps; cells left from the last one would otherwise join the new
        // graph.
        cells_.clear();
        const int h = static_cast<int>(rows.size());
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                // A blank leaves no entry at all, unlike '#', which is a cell that exists but is
                // blocked.
                if (rows[r][x] == ' ') continue;
                auto* cell = Make("Cell")->AddComponent<Grid::SmallCell>();
                cell->IsWoodenBox = rows[r][x] == '#';
                // The first row is the top while y grows upwards, so rows are flipped: with h = 3,
                // row 0 becomes y 2 and row 2 becomes y 0.
                cells_.set({x, h - 1 - r}, cell);
            }
        graph_.Build(cells_);
        return graph_;
    }
    Cells Positions(const std::vector<int>& walk) const {
        Cells out;
        for (int i : walk) out.push_back(graph_.PositionAt(i));
        return out;
    }
    // The position must have been drawn: the result of find is used without a check for a missing
    // entry.
    Grid::SmallCell* Cell(Int2 p) { return cells_.find(p)->get(); }

    OrderedMap<Int2, platform::Ref<Grid::SmallCell>> cells_;
    BoardGraph graph_;
};

TEST_F(PathFinderTest, TheWalkFromTheStartIsTheWalkBackFromTheGoal) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        Int2 start, goal;
        // Holds both ends, so a start that is the goal gives one position; empty means the goal
        // cannot be reached.
        Cells path;
    };
    const std::vector<Case> cases{
        {"start is goal", {"."}, {0, 0}, {0, 0}, {{0, 0}}},
        {"a start that cannot be walked still sets off", {"#."}, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
        {"side by side", {".."}, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
        {"corners never touch", {".#", "#."}, {0, 1}, {1, 0}, {}},
        {"a missing cell is no way", {". ."}, {0, 0}, {2, 0}, {}},
        {"open block: straight across the centre", {"...", "...", "..."}, {0, 1}, {2, 1}, {{0, 1}, {1, 1}, {2, 1}}},
        // Two shortest ways round the block; x+1 comes before y+1, so the walk goes right first.
        {"ties go by neighbour order", {"..", ".."}, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
        {"ties go by neighbour order, other way", {"..", ".."}, {1, 1}, {0, 0}, {{1, 1}, {0, 1}, {0, 0}}},
        {"around a wall", {"...", ".#.", ".#."}, {0, 0}, {2, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"walled off", {".#."}, {0, 0}, {2, 0}, {}},
    };
    for (const Case& c : cases) {
        const BoardGraph& g = Draw(c.map);
        const int s = g.IndexOf(c.start), e = g.IndexOf(c.goal);
        PathFinder forward, back;
        forward.Search(g, s, {e});
        EXPECT_EQ(forward.Reached(e) ? Positions(forward.PathTo(e)) : Cells{}, c.path) << c.what;
        back.Search(g, e);
        // Unlike PathTo above, PathFrom is asked without a Reached check and has to give an empty
        // walk when there is no way.
        EXPECT_EQ(Positions(back.PathFrom(g, s)), c.path) << c.what << ", walked back";
    }
}

TEST_F(PathFinderTest, OpenedCellsGiveWhatAFreshSearchGives) {
    // Random boxed maps: every walk back to a goal equals the walk of a search from its start, and
    // after boxes are taken away one by one the kept search still answers as a fresh one does.
    std::mt19937 rng(77);
    // Counts the non-empty walks compared, so the test cannot pass on maps where nothing was
    // reachable.
    int walks = 0;
    for (int round = 0; round < 40; ++round) {
        const int w = std::uniform_int_distribution<int>(2, 9)(rng), h = std::uniform_int_distribution<int>(2, 9)(rng);
        std::bernoulli_distribution boxed(0.45);
        std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (auto& row : rows)
            for (char& ch : row) ch = boxed(rng) ? '#' : '.';
        const BoardGraph& g = Draw(rows);
        const int goal = std::uniform_int_distribution<int>(0, g.size() - 1)(rng);
        // The goal may have been drawn as a box. The graph is not rebuilt after this change, nor
        // after the boxes opened below.
        Cell(g.PositionAt(goal))->IsWoodenBox = false;
        PathFinder kept;
        kept.Search(g, goal);
        // Pass 0 checks the search before anything is opened. Picks can repeat or hit a free cell,
        // and Open must then leave the answers right.
        for (int opened = 0; opened <= w * h; ++opened) {
            if (opened > 0) {
                const int i = std::uniform_int_distribution<int>(0, g.size() - 1)(rng);
                Cell(g.PositionAt(i))->IsWoodenBox = false;
                kept.Open(g, i);
            }
            PathFinder fresh, forward;
            fresh.Search(g, goal);
            for (int s = 0; s < g.size(); ++s) {
                SCOPED_TRACE("round " + std::to_string(round) + " from " + g.PositionAt(s).ToString());
                ASSERT_EQ(kept.Steps(s), fresh.Steps(s));
                forward.Search(g, s, {goal});
                const Cells expected = forward.Reached(goal) ? Positions(forward.PathTo(goal)) : Cells{};
                ASSERT_EQ(Positions(kept.PathFrom(g, s)), expected);
                walks += !expected.empty();
            }
        }
    }
    EXPECT_GT(walks, 10000);
}

}  // namespace
}  // namespace Game::Scripts
