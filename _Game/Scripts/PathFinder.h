#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Game::Scripts::Grid {
class BoardGraph;
}

namespace Game::Scripts {

/// The breadth-first search behind every walk on a board's small cells. Neighbours are tried in
/// the graph's fixed order ((x+1, y), (x-1, y), (x, y+1), (x, y-1)) from a first-in first-out
/// queue, and every cell keeps the first cell that reached it: among equal shortest walks the one
/// whose steps come first in that order wins, step by step from its start.
///
/// A search that runs to the end leaves the steps of every cell to its origin, which answers the
/// walk from any cell to the origin without a search of its own (PathFrom), and follows cells that
/// turn walkable afterwards (Open).
class PathFinder {
public:
    static constexpr int kFar = std::numeric_limits<int>::max();

    /// Which cells may be walked, by index: a caller's own copy of the graph's answers.
    using Walkable = std::vector<uint8_t>;

    /// From origin over the walkable cells (origin itself always counts): the graph's, or the
    /// given copy of them. Stops once every listed target has been reached; without targets it
    /// reaches everything it can.
    void Search(const Grid::BoardGraph& graph, int origin, const std::vector<int>& targets = {},
                const Walkable* walkable = nullptr);
    /// After a search without targets: a cell turned walkable. The steps shrink from it to what a
    /// new search would give.
    void Open(const Grid::BoardGraph& graph, int cell, const Walkable* walkable = nullptr);

    /// Reached by the search (its origin included).
    bool Reached(int i) const { return marks_[static_cast<size_t>(i)].seen == stamp_; }
    /// Steps from the origin; kFar when not reached.
    int Steps(int i) const {
        const Mark& m = marks_[static_cast<size_t>(i)];
        return m.seen == stamp_ ? m.steps : kFar;
    }
    /// The cells from the origin to a reached cell, as the search went.
    std::vector<int> PathTo(int goal) const;
    /// After a search without targets: whether start has a walk to the origin.
    bool Reaches(const Grid::BoardGraph& graph, int start) const;
    /// After a search without targets: the walk that a search from start would find to the
    /// origin, start first; start may be a cell that cannot be walked. Empty when there is none.
    std::vector<int> PathFrom(const Grid::BoardGraph& graph, int start) const;

private:
    /// What the search knows of a cell; seen holds the stamp of the search that reached it, so
    /// nothing needs clearing between searches.
    struct Mark {
        uint32_t seen = 0;
        uint32_t target = 0;
        int steps = 0;
        int came = -1;
    };
    void Reach(int i, int steps, int from);

    int origin_ = -1;
    std::vector<Mark> marks_;
    std::vector<int> queue_;
    uint32_t stamp_ = 0;
};

}  // namespace Game::Scripts
