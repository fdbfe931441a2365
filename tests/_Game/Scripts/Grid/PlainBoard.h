#pragma once
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/BigCellPortal.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/SmallCell.h"

namespace Game::testing {

/// The board's queries written the plain way: a scan of the cells for a position, and a fresh
/// walkable set and a search of its own for every path. The board's own queries must answer
/// exactly the same; tests and benchmarks compare them.
struct PlainBoard {
    using Board = Scripts::Grid::Board;
    using SmallCell = Scripts::Grid::SmallCell;
    using Character = Scripts::GamePlay::Character;
    using Int2 = platform::Int2;

    static std::pair<bool, Int2> GetCellPosition(const Board& board, const SmallCell* cell) {
        for (const auto& [p, ref] : board.CellsBoard())
            if (ref.get() && ref.get() == cell) return {true, p};
        return {false, Int2{0, 0}};
    }

    static std::vector<Int2> GetPath(const Board& board, Int2 start, Int2 end) {
        std::unordered_set<Int2> walkable;
        for (const auto& [p, ref] : board.CellsBoard()) {
            const SmallCell* cell = ref.get();
            if (!cell) continue;
            const auto* parent = cell->ParentCell();
            const bool gate = dynamic_cast<const Scripts::Grid::BigCellExit*>(parent) ||
                              dynamic_cast<const Scripts::Grid::BigCellPortal*>(parent);
            if (p == start || (!cell->IsObstacle() && !gate)) walkable.insert(p);
        }
        if (!walkable.count(end)) return {};
        return FindPath(walkable, start, end);
    }

    /// Breadth-first from start to goal over a set of cells, neighbours (x+1, y), (x-1, y), (x, y+1),
    /// (x, y-1), each cell keeping the first that reached it.
    static std::vector<Int2> FindPath(const std::unordered_set<Int2>& walkable, Int2 start, Int2 goal) {
        if (start == goal) return {start};
        if (!walkable.count(start) || !walkable.count(goal)) return {};
        std::deque<Int2> queue{start};
        std::unordered_map<Int2, Int2> came{{start, start}};
        while (!queue.empty()) {
            const Int2 c = queue.front();
            queue.pop_front();
            if (c == goal) {
                std::vector<Int2> out{goal};
                for (Int2 p = goal; p != start; p = came.at(p)) out.insert(out.begin(), came.at(p));
                return out;
            }
            for (Int2 n : {Int2{c.x + 1, c.y}, Int2{c.x - 1, c.y}, Int2{c.x, c.y + 1}, Int2{c.x, c.y - 1}})
                if (walkable.count(n) && came.emplace(n, c).second) queue.push_back(n);
        }
        return {};
    }

    static bool IsUnlockCharacter(const Board& board, const Character& c, const std::vector<Int2>& pathEnd) {
        auto isFree = [&board](Int2 p) {
            const SmallCell* cell = board.GetSmallCell(p);
            return cell && !cell->IsObstacle();
        };
        std::vector<Int2> starts, ends;
        for (Int2 step : {Int2{0, 1}, Int2{0, -1}, Int2{-1, 0}, Int2{1, 0}})
            if (isFree(c.Position() + step)) starts.push_back(c.Position() + step);
        if (starts.empty()) return false;
        for (Int2 p : pathEnd)
            if (isFree(p)) ends.push_back(p);
        for (Int2 s : starts)
            for (Int2 e : ends)
                if (!GetPath(board, s, e).empty()) return true;
        return false;
    }

    /// A passenger's route: every end cell tried in turn with its own search.
    static std::vector<Int2> Route(const Character& c, const std::vector<Int2>& posEnd, const std::vector<Int2>& posExit) {
        const Board* board = c.BoardCharacter();
        if (!board) return {};
        if (const SmallCell* cell = c.CellCharacter())
            if (const auto* ice = dynamic_cast<const Scripts::Grid::BigCellIce*>(cell->ParentCell()); ice && ice->IsLock())
                return {};
        const auto ends = c.SortPosEnd(posEnd);
        const auto exits = c.SortPosEnd(posExit);
        auto [found, candidates] = c.GetValidEndPositions(ends);
        if (!found) return {};
        for (Int2 end : candidates) {
            std::vector<Int2> route = GetPath(*board, c.Position(), end);
            if (route.empty()) continue;
            for (Int2 exit : exits)
                if (exit.x == end.x || exit.y == end.y) {
                    if (board->GetSmallCell(exit)) route.push_back(exit);
                    break;
                }
            return route;
        }
        return {};
    }
};

}  // namespace Game::testing
