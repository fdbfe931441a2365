/*
 * Answers path questions for many passengers by searching backwards, from an end cell outwards,
 * and keeping each finished search for the next passenger. The searches share one walkability
 * snapshot, taken at the first query that needs it. Free then updates the snapshot and every kept
 * search when a cell is vacated, so step counts only ever shrink.
 */
#include "_Game/Scripts/Grid/ExitRoutes.h"

#include "_Game/Scripts/Grid/BoardGraph.h"
#include "_Game/Scripts/Grid/SmallCell.h"

namespace Game::Scripts::Grid {

using platform::Int2;

ExitRoutes::ExitRoutes(Board* board, PosEnd ends) : board_(board), ends_(std::move(ends)) {}

void ExitRoutes::Snapshot(const BoardGraph& g) {
    if (!walkable_.empty()) return;
    walkable_.resize(static_cast<size_t>(g.size()));
    for (int i = 0; i < g.size(); ++i) walkable_[static_cast<size_t>(i)] = g.Walkable(i);
    for (Int2 end : ends_.posEnds) endCells_.push_back(g.IndexOf(end));
}

// The reference holds only until From is called for a new end cell, since emplace_back may move
// the stored searches.
const PathFinder& ExitRoutes::From(int end) {
    for (const auto& [cell, search] : searches_)
        if (cell == end) return search;
    const BoardGraph& g = board_->Graph();
    Snapshot(g);
    searches_.emplace_back(end, PathFinder{});
    PathFinder& search = searches_.back().second;
    // No targets, so the search runs until the board is exhausted and can serve any start.
    search.Search(g, end, {}, &walkable_);
    return search;
}

std::pair<int, Board::Path> ExitRoutes::GetPathToFirst(Int2 start, const std::vector<Int2>& ends) {
    const Board* board = board_.get();
    if (!board) return {-1, {}};
    const BoardGraph& g = board->Graph();
    const int s = g.IndexOf(start);
    if (s == BoardGraph::kNone || !g.CellAt(s)) return {-1, {}};
    for (size_t k = 0; k < ends.size(); ++k) {
        const int e = g.IndexOf(ends[k]);
        // An occupied end is skipped, except when the passenger already stands on it: its own
        // presence makes that cell an obstacle.
        if (e == BoardGraph::kNone || (e != s && !g.Walkable(e))) continue;
        const std::vector<int> walk = e == s ? std::vector<int>{s} : From(e).PathFrom(g, s);
        if (walk.empty()) continue;
        Board::Path path;
        path.reserve(walk.size() + 1);
        for (int i : walk) path.push_back(g.RefAt(i));
        return {static_cast<int>(k), std::move(path)};
    }
    return {-1, {}};
}

bool ExitRoutes::Reaches(Int2 start) {
    const Board* board = board_.get();
    if (!board) return false;
    const BoardGraph& g = board->Graph();
    const int s = g.IndexOf(start);
    if (s == BoardGraph::kNone) return false;
    Snapshot(g);
    for (int e : endCells_) {
        if (e == s) return true;
        if (e != BoardGraph::kNone && walkable_[static_cast<size_t>(e)] && From(e).Reaches(g, s)) return true;
    }
    return false;
}

// Call this once the cell's occupancy flag is cleared. Walkable is read afresh here, and the
// snapshot must change before Open, which ignores a cell still marked as closed.
void ExitRoutes::Free(const SmallCell* cell) {
    const Board* board = board_.get();
    if (!board) return;
    const BoardGraph& g = board->Graph();
    const int i = g.IndexOfCell(cell);
    if (i == BoardGraph::kNone || walkable_.empty()) return;
    walkable_[static_cast<size_t>(i)] = g.Walkable(i);
    for (auto& [end, search] : searches_) search.Open(g, i, &walkable_);
}

}  // namespace Game::Scripts::Grid
