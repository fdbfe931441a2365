#include "_Game/Scripts/PathFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace Game::Scripts {
namespace {

using platform::Int2;
using Cells = std::vector<Int2>;

/// The walkable cells of a drawing: '.' walkable, anything else not; the first row is the top.
std::unordered_set<Int2> Walkable(const std::vector<std::string>& rows) {
    std::unordered_set<Int2> out;
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x)
            if (rows[r][x] == '.') out.insert({x, h - 1 - r});
    return out;
}

TEST(PathFinderTest, Cases) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        Int2 start, goal;
        Cells path;
    };
    const std::vector<Case> cases{
        {"start is goal, walkable", {"."}, {0, 0}, {0, 0}, {{0, 0}}},
        {"start is goal, not walkable", {"#"}, {0, 0}, {0, 0}, {{0, 0}}},
        {"goal not walkable though next to start", {".#"}, {0, 0}, {1, 0}, {}},
        {"start not walkable", {"#."}, {0, 0}, {1, 0}, {}},
        {"side by side", {".."}, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
        {"corners never touch", {".#", "#."}, {0, 1}, {1, 0}, {}},
        {"open block: straight across the centre", {"...", "...", "..."}, {0, 1}, {2, 1}, {{0, 1}, {1, 1}, {2, 1}}},
        // Two shortest ways round the block; x+1 is expanded before y+1, so the path goes right first.
        {"ties go by neighbour order", {"..", ".."}, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
        {"around a wall", {"...", ".#.", ".#."}, {0, 0}, {2, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"walled off", {".#."}, {0, 0}, {2, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PathFinder::FindPath(Walkable(c.map), c.start, c.goal), c.path) << c.what;
}

TEST(PathFinderTest, NeighboursComeInTheFixedOrder) {
    const auto next = PathFinder::Neighbors4({2, 5});
    EXPECT_EQ((Cells(next.begin(), next.end())), (Cells{{3, 5}, {1, 5}, {2, 6}, {2, 4}}));
}

}  // namespace
}  // namespace Game::Scripts
