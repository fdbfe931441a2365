/*
 * Runs breadth-first searches over a BoardGraph and reads walks back out of the marks they leave.
 * Search writes step counts and came-from links, stamped so that a new search need not clear the
 * old ones. PathTo follows the links back to the origin, while PathFrom descends the counts from
 * some other cell, which lets one search serve many starts. Open lowers the counts after a cell is
 * freed, without searching again.
 */
#include "_Game/Scripts/PathFinder.h"

#include <algorithm>

#include "_Game/Scripts/Grid/BoardGraph.h"

namespace Game::Scripts {

using Grid::BoardGraph;

void PathFinder::Reach(int i, int steps, int from) {
    Mark& m = marks_[static_cast<size_t>(i)];
    m.seen = stamp_;
    m.steps = steps;
    m.came = from;
}

namespace {
// A given list replaces the graph's live answer, so searches that share it see the same board.
bool CanWalk(const BoardGraph& graph, const PathFinder::Walkable* walkable, int i) {
    return walkable ? (*walkable)[static_cast<size_t>(i)] != 0 : graph.Walkable(i);
}
}  // namespace

void PathFinder::Search(const BoardGraph& graph, int origin, const std::vector<int>& targets, const Walkable* walkable) {
    const size_t n = static_cast<size_t>(graph.size());
    if (marks_.size() != n) {
        marks_.assign(n, Mark{});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        // The stamp wrapped: forget every old mark once.
        marks_.assign(n, Mark{});
        stamp_ = 1;
    }
    origin_ = origin;
    size_t pending = 0;
    for (int t : targets) {
        uint32_t& target = marks_[static_cast<size_t>(t)].target;
        // The origin and repeated targets are not counted, or pending would never reach zero:
        // targets 5, 5 and the origin give 1.
        if (t != origin && target != stamp_) {
            target = stamp_;
            ++pending;
        }
    }
    // With targets the search stops at the last one found and leaves farther cells unmarked. Only
    // a search without targets covers everything reachable.
    const bool stopEarly = !targets.empty();
    queue_.clear();
    queue_.push_back(origin);
    // The origin is not tested for walkability, so a search may begin on an occupied cell.
    Reach(origin, 0, BoardGraph::kNone);
    if (stopEarly && pending == 0) return;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int c = queue_[head];
        const int next = marks_[static_cast<size_t>(c)].steps + 1;
        for (int m : graph.Next(c)) {
            if (m == BoardGraph::kNone || Reached(m) || !CanWalk(graph, walkable, m)) continue;
            Reach(m, next, c);
            queue_.push_back(m);
            if (stopEarly && marks_[static_cast<size_t>(m)].target == stamp_ && --pending == 0) return;
        }
    }
}

void PathFinder::Open(const BoardGraph& graph, int cell, const Walkable* walkable) {
    if (cell == BoardGraph::kNone || cell == origin_ || !CanWalk(graph, walkable, cell)) return;
    int best = kFar, from = BoardGraph::kNone;
    for (int m : graph.Next(cell))
        if (m != BoardGraph::kNone && Steps(m) < best) {
            best = Steps(m);
            from = m;
        }
    // With neighbours at 4 and 7 steps the opened cell gets 5. If it already has 5 or fewer, or no
    // neighbour was reached, no count can improve.
    if (best == kFar || best + 1 >= Steps(cell)) return;
    Reach(cell, best + 1, from);
    // Breadth-first from the opened cell: each cell it reaches sooner than before takes the new count.
    queue_.clear();
    queue_.push_back(cell);
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int c = queue_[head];
        const int next = marks_[static_cast<size_t>(c)].steps + 1;
        for (int m : graph.Next(c)) {
            // Equal counts are left alone, so the wave spreads only where it shortens a walk, and
            // it ends.
            if (m == BoardGraph::kNone || Steps(m) <= next || !CanWalk(graph, walkable, m)) continue;
            Reach(m, next, c);
            queue_.push_back(m);
        }
    }
}

// The goal must have been reached by the current search, because came is read here without
// checking the stamp.
std::vector<int> PathFinder::PathTo(int goal) const {
    std::vector<int> out;
    for (int c = goal; c != BoardGraph::kNone; c = marks_[static_cast<size_t>(c)].came) out.push_back(c);
    std::reverse(out.begin(), out.end());
    return out;
}

// Looks at the neighbours rather than at start itself: a passenger's own cell is an obstacle, so
// the search never enters it and leaves it unmarked.
bool PathFinder::Reaches(const BoardGraph& graph, int start) const {
    if (start == origin_) return true;
    for (int m : graph.Next(start))
        if (m != BoardGraph::kNone && Reached(m)) return true;
    return false;
}

std::vector<int> PathFinder::PathFrom(const BoardGraph& graph, int start) const {
    if (start == origin_) return {start};
    // A search from start takes, at every cell, the first neighbour that is one step nearer.
    int left = kFar;
    for (int m : graph.Next(start))
        if (m != BoardGraph::kNone) left = std::min(left, Steps(m));
    if (left == kFar) return {};
    std::vector<int> out;
    // With the nearest neighbour at 3 steps the walk is start, then cells at 3, 2, 1 and 0: five
    // cells, or left + 2.
    out.reserve(static_cast<size_t>(left) + 2);
    out.push_back(start);
    for (int c = start; c != origin_; --left) {
        int step = BoardGraph::kNone;
        for (int m : graph.Next(c))
            if (m != BoardGraph::kNone && Steps(m) == left) {
                step = m;
                break;
            }
        if (step == BoardGraph::kNone) return {};  // steps out of date: no walk rather than a wrong one
        out.push_back(c = step);
    }
    return out;
}

}  // namespace Game::Scripts
