// A* corner to corner on a 256 × 256 grid, open or with 30 % obstacles (fixed seed), with and
// without diagonal steps; beside it, Boost Graph's astar_search on the same cells and costs when the
// Boost headers are there. Counters: expansions per search and per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/RectGridPathfinding.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

#ifdef TRAINPUZZLE_HAVE_BOOST_GRAPH
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#endif

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;
using namespace QM::GridSystem;
using namespace QM::GridSystem::Pathfinding;

// Cell (x, y) has index y + x * kSide in the blocked list and in the Boost graph alike. On this
// 256-wide board cell (2, 3) is 3 + 2 * 256 = 515.
constexpr int kSide = 256;
// Step costs are whole numbers. A diagonal at 14 undercuts the two straight steps it replaces, 20,
// so searches with diagonals on prefer it.
constexpr int kStraight = 10, kDiagonal = 14;

/// Counts the cells the search closes (it asks for the steps from each once).
class CountingSearch : public RectGridPathfinding<Ref<GameObject>> {
public:
    using RectGridPathfinding::RectGridPathfinding;
    // Mutable because AppendSteps is const. The count runs on over all searches made with the same
    // object, so one search's figure has to be read before the next one starts.
    mutable long expansions = 0;
    void AppendSteps(Int2 pos, const PathfindingCullingMask* mask, std::vector<Step>& out) const override {
        ++expansions;
        RectGridPathfinding::AppendSteps(pos, mask, out);
    }
};

/// One baked board, built once per shape and kept for the whole run.
struct Board {
    // Not owned here: the component sits on the "Grid" object the constructor creates.
    GridSystem3D<Ref<GameObject>>* grid = nullptr;
    std::shared_ptr<NavmeshData> navmesh = std::make_shared<NavmeshData>();
    std::shared_ptr<PathfindingCullingMask> walker = std::make_shared<PathfindingCullingMask>("Walker");
    // A plain copy of the obstacle layout, from which MakeGraph builds the same board without
    // asking the grid.
    std::vector<bool> blocked;

    explicit Board(double density) {
        GameObject* o = GameObject::Create("Grid");
        // The object stays inactive while the component is added and configured, and is switched
        // on once the 256 × 256 size is set.
        o->SetActive(false);
        grid = o->AddComponent<GridSystem3D<Ref<GameObject>>>();
        GridSystem3D<Ref<GameObject>>::Settings settings;
        settings.gridSize = {kSide, kSide};
        grid->Configure(settings);
        o->SetActive(true);
        // One wall object stands in all blocked cells; what differs from cell to cell is the grid
        // entry, not the object.
        GameObject* wall = GameObject::Create("Wall");
        wall->AddComponent<PathfindingObstacle>();
        std::mt19937 rng(20240611);
        std::bernoulli_distribution block(density);
        blocked.assign(kSide * kSide, false);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                // The 2 × 2 blocks around start and goal stay free. The short circuit also skips
                // the random draw there, so drawing for those cells too would shift the sequence
                // and change the rest of the board.
                bool nearCorner = (x < 2 && y < 2) || (x >= kSide - 2 && y >= kSide - 2);
                if (!nearCorner && block(rng)) {
                    blocked[y + x * kSide] = true;
                    grid->AddGridObject(x, y, wall, false);
                }
            }
        // Baked last, when all walls have been added to the grid.
        navmesh->BakeNavmesh(*grid);
    }
};

// Picks a shared board. Zero gives the open one and any other value the one with density 0.3, so
// the argument selects a board and does not set the density.
Board& BoardFor(int percent) {
    // Runs once, on the first call, and before the boards below, whose constructors create game
    // objects and so come after the world and its scene. Being finished first, the world is also
    // destroyed after the boards at exit.
    static const bool worldMade = [] {
        platform::Log::SetQuiet(true);
        static platform::World world;
        world.scenes().CreateScene("Bench");
        return true;
    }();
    (void)worldMade;
    // Both boards are built on the first call, whichever is asked for. That happens in a
    // benchmark's setup, outside the timed loop.
    static Board open(0.0), walled(0.3);
    return percent ? walled : open;
}

/// Cells expanded by one search, and the rate over all of the run's searches.
void ReportExpansions(benchmark::State& state, long perSearch) {
    state.counters["expansions"] = static_cast<double>(perSearch);
    // The rate takes the total as one search's count times the iterations, which holds because
    // each iteration repeats the same search on an unchanged board.
    state.counters["expansions/s"] =
        benchmark::Counter(static_cast<double>(perSearch) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Range(0) picks the board and range(1) turns diagonal steps on. One untimed search first proves
// that a path exists and supplies the expansion count.
void BM_AStarCornerToCorner(benchmark::State& state) {
    Board& board = BoardFor(static_cast<int>(state.range(0)));
    bool diagonals = state.range(1) != 0;
    CountingSearch search(board.grid, board.navmesh, diagonals, kStraight, kDiagonal);
    Path path = search.FindPath({0, 0}, {kSide - 1, kSide - 1}, board.walker.get());
    if (!path.hasPath) state.SkipWithError("no path corner to corner");
    // Copied before the timed loop, during which the search's own counter goes on growing.
    long perSearch = search.expansions;
    for (auto _ : state)
        benchmark::DoNotOptimize(search.FindPath({0, 0}, {kSide - 1, kSide - 1}, board.walker.get()));
    ReportExpansions(state, perSearch);
}
BENCHMARK(BM_AStarCornerToCorner)
    ->ArgNames({"obstacles%", "diagonals"})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Args({0, 0})
    ->Args({30, 0})
    ->Unit(benchmark::kMillisecond);

#ifdef TRAINPUZZLE_HAVE_BOOST_GRAPH

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Thrown to leave astar_search early, since a Boost visitor has no return value with which to stop
// the search.
struct FoundGoal {};

/// Stops the search when the goal is taken from the queue, as ours does, and counts expansions.
class GoalVisitor : public boost::default_astar_visitor {
public:
    // Boost takes the visitor by value and may copy it, so the count lives with the caller and is
    // reached through a pointer.
    GoalVisitor(Vertex goal, long* expansions) : goal_(goal), expansions_(expansions) {}
    // Called when a vertex leaves the queue. The goal is counted before the throw, so it is part
    // of the total.
    void examine_vertex(Vertex u, const Graph&) {
        ++*expansions_;
        if (u == goal_) throw FoundGoal{};
    }

private:
    Vertex goal_;
    long* expansions_;
};

class GridEstimate : public boost::astar_heuristic<Graph, int> {
public:
    GridEstimate(Vertex goal, bool diagonals) : goal_(goal), diagonals_(diagonals) {}
    // Recovers x as v / kSide and y as v % kSide. With diagonals, dx = 3 and dy = 1 give 14 * 1 +
    // 10 * 2 = 34; without them, 10 * 4 = 40. Walls can only lengthen the way, so the estimate
    // never exceeds the real cost and the first arrival at the goal is a cheapest one.
    int operator()(Vertex v) const {
        int dx = std::abs(static_cast<int>(v / kSide) - static_cast<int>(goal_ / kSide));
        int dy = std::abs(static_cast<int>(v % kSide) - static_cast<int>(goal_ % kSide));
        if (diagonals_) return kDiagonal * std::min(dx, dy) + kStraight * std::abs(dx - dy);
        return kStraight * (dx + dy);
    }

private:
    Vertex goal_;
    bool diagonals_;
};

/// The same cells (vertex y + x·256) and steps as the grid search: walkable targets only.
Graph MakeGraph(const Board& board, bool diagonals) {
    Graph g(kSide * kSide);
    // The four straight steps must stay in front: the loop bound of 4 and the cost test i < 4 both
    // rely on it.
    const int steps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) {
            // A blocked cell gets no edges out, and the target test below gives it none in, so its
            // vertex stays in the graph but cannot be reached.
            if (board.blocked[y + x * kSide]) continue;
            for (int i = 0; i < (diagonals ? 8 : 4); ++i) {
                int nx = x + steps[i][0], ny = y + steps[i][1];
                // The bounds are tested before blocked is read, as the index of a cell off the
                // board would be wrong or out of range. A diagonal needs just its target free; the
                // two cells beside it are not looked at.
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || board.blocked[ny + nx * kSide])
                    continue;
                boost::add_edge(y + x * kSide, ny + nx * kSide, i < 4 ? kStraight : kDiagonal, g);
            }
        }
    return g;
}

// Takes the same arguments as the grid search, so rows with equal arguments compare. Building the
// graph is not timed.
void BM_BoostAStarCornerToCorner(benchmark::State& state) {
    Board& board = BoardFor(static_cast<int>(state.range(0)));
    bool diagonals = state.range(1) != 0;
    Graph g = MakeGraph(board, diagonals);
    // The goal is vertex 255 + 255 * 256 = 65535, the last one.
    Vertex start = 0, goal = (kSide - 1) + (kSide - 1) * kSide;
    std::vector<Vertex> parents(boost::num_vertices(g));
    std::vector<int> distances(boost::num_vertices(g));
    long expansions = 0;
    // One whole search. Boost resets the distances and parents of all vertices at its start, so
    // the vectors can be reused, and that reset is part of the measured time.
    auto run = [&] {
        try {
            boost::astar_search(
                g, start, GridEstimate(goal, diagonals),
                boost::predecessor_map(
                    boost::make_iterator_property_map(parents.begin(), boost::get(boost::vertex_index, g)))
                    .distance_map(boost::make_iterator_property_map(distances.begin(),
                                                                    boost::get(boost::vertex_index, g)))
                    .visitor(GoalVisitor(goal, &expansions)));
        } catch (const FoundGoal&) {
        }
    };
    run();
    long perSearch = expansions;
    // Same cheapest cost as ours, or the comparison means nothing.
    CountingSearch ours(board.grid, board.navmesh, diagonals, kStraight, kDiagonal);
    Path path = ours.FindPath({0, 0}, {kSide - 1, kSide - 1}, board.walker.get());
    // Costs are compared rather than routes, because several routes can share the lowest cost. The
    // sum runs over neighbouring way points and stays 0 for an empty path, which then fails the
    // test below.
    int cost = 0;
    for (size_t i = 1; i < path.wayPoints.size(); ++i)
        cost += ours.GetMoveCost(path.wayPoints[i - 1], path.wayPoints[i]);
    if (cost != distances[goal]) state.SkipWithError("Boost and our search disagree on the cost");
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(distances[goal]);
    }
    ReportExpansions(state, perSearch);
}
BENCHMARK(BM_BoostAStarCornerToCorner)
    ->ArgNames({"obstacles%", "diagonals"})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Args({0, 0})
    ->Args({30, 0})
    ->Unit(benchmark::kMillisecond);

#endif

}  // namespace
