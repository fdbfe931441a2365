#pragma once
#include <utility>
#include <vector>

#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/PosEnd.h"
#include "_Game/Scripts/PathFinder.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::Grid {

class BoardGraph;
class SmallCell;

/// The walks of a board's passengers to the end cells of one rail cell, for the board as it stands
/// when the routes are made and as passengers leave their cells afterwards (Free). One search from
/// each end cell serves every passenger, and a passenger who can reach none is told so without a
/// search of its own. Every answer is the board's own (GetPathToFirst) for the same board.
class ExitRoutes {
public:
    ExitRoutes(Board* board, PosEnd ends);

    const Board* board() const { return board_.get(); }
    const PosEnd& Ends() const { return ends_; }
    /// What the board's GetPathToFirst gives for the same cells.
    std::pair<int, Board::Path> GetPathToFirst(platform::Int2 start, const std::vector<platform::Int2>& ends);
    /// Whether some walk from start can end on an end cell: start is one, or a search from one
    /// reached it. Cheaper than asking for the walk, and never false where there is one.
    bool Reaches(platform::Int2 start);
    /// The cell's passenger has left it.
    void Free(const SmallCell* cell);

private:
    /// The board's walkable cells and end cells, taken before the first search.
    void Snapshot(const BoardGraph& graph);
    /// The finished search from an end cell, made on first use.
    const PathFinder& From(int end);

    platform::Ref<Board> board_;
    PosEnd ends_;
    PathFinder::Walkable walkable_;  // the graph's answers when the first search ran, kept up to date
    std::vector<int> endCells_;      // the end cells' indices
    std::vector<std::pair<int, PathFinder>> searches_;  // by end cell
};

}  // namespace Game::Scripts::Grid
