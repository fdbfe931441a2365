#pragma once
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/Int2.h"

namespace Game::Scripts {

/// Shortest four-way paths on the fine grid by breadth-first search. Among equal shortest paths
/// the result is fixed by the neighbour order and the first-in first-out queue: every cell keeps
/// the first cell that reached it as its predecessor.
class PathFinder {
public:
    /// From start to goal, both included, over the walkable cells; empty when there is none.
    /// start equal to goal gives [start], walkable or not.
    static std::vector<platform::Int2> FindPath(const std::unordered_set<platform::Int2>& walkable,
                                                platform::Int2 start, platform::Int2 goal);
    /// (x+1, y), (x-1, y), (x, y+1), (x, y-1).
    static std::array<platform::Int2, 4> Neighbors4(platform::Int2 p);
    /// The cells from the search's start to cur.
    static std::vector<platform::Int2> Reconstruct(const std::unordered_map<platform::Int2, platform::Int2>& came,
                                                   platform::Int2 cur);
};

}  // namespace Game::Scripts
