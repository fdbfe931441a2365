/*
 * Tests the A* search on rectangular grids, hex grids and a hand-made graph, for path cost,
 * reachability and the amount of work done. Small maps have expected values worked out by hand;
 * random maps are judged against a deliberately simple search in this file, which asks the same
 * search object for neighbours, costs and estimates, so that only the search order and bookkeeping
 * differ. On hex grids a breadth-first search gives a second reference that uses no estimate at
 * all. The searches read walkability from a shared navmesh, so a map has to be baked after its
 * grid changes and before a path is sought.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <unordered_set>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/HexGridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/HexGrid.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/RectGridPathfinding.h"

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;
using QM::GridSystem::HexGridSystem3D;
using QM::GridSystem::Pathfinding::AStarPathfinding;
using QM::GridSystem::Pathfinding::HexGrid;
using QM::GridSystem::Pathfinding::Path;
using QM::GridSystem::Pathfinding::PathfindingCullingMask;
using QM::GridSystem::Pathfinding::RectGridPathfinding;

using ObjectHex = HexGridSystem3D<Ref<GameObject>>;

/// Counts expansions: the search asks for the steps from each cell it closes, once.
class CountingRectSearch : public RectGridPathfinding<Ref<GameObject>> {
public:
    using RectGridPathfinding::RectGridPathfinding;
    // Mutable because AppendSteps is const. It keeps adding up across searches, so a test that
    // reads it has to set it to zero first.
    mutable int expansions = 0;
    void AppendSteps(Int2 pos, const PathfindingCullingMask* mask, std::vector<Step>& out) const override {
        ++expansions;
        RectGridPathfinding::AppendSteps(pos, mask, out);
    }
};

/// The search as a plain open list, sorted before every expansion and searched linearly: the
/// reference the heap-ordered search must agree with on cost and on whether a path exists.
Path PlainFindPath(const AStarPathfinding& s, Int2 start, Int2 end, const PathfindingCullingMask* mask) {
    // f = g + h, where g is the cost from the start and h the estimate to the goal. The parent
    // links lead back to the start, whose parent is null.
    struct Node {
        Int2 pos;
        Node* parent;
        int g, h, f;
    };
    // Both ends are tested before any node is made, so a blocked goal fails at once instead of
    // after flooding the reachable cells.
    if (!s.IsWalkable(start, mask) || !s.IsWalkable(end, mask)) return {};
    // Owns every node until the function returns. Each node has its own allocation, so the raw
    // pointers in the open list and in the parent links stay valid when this vector grows.
    std::vector<std::unique_ptr<Node>> all;
    std::vector<Node*> open;
    std::unordered_set<Int2> closed;
    all.push_back(std::make_unique<Node>(Node{start, nullptr, 0, s.GetHeuristic(start, end), 0}));
    all.back()->f = all.back()->h;
    open.push_back(all.back().get());
    while (!open.empty()) {
        // Sorting anew each time is what lets the code below change a node's f in place. std::sort
        // does not keep the order of equal f values, so among equally cheap paths the one returned
        // is arbitrary.
        std::sort(open.begin(), open.end(), [](Node* a, Node* b) { return a->f < b->f; });
        Node* current = open.front();
        open.erase(open.begin());
        closed.insert(current->pos);
        if (current->pos == end) {
            Path path;
            path.hasPath = true;
            // Follows the parents from goal to start and inserts at the front, which leaves the
            // way points in walking order with both ends included.
            for (Node* n = current; n; n = n->parent) path.wayPoints.insert(path.wayPoints.begin(), n->pos);
            return path;
        }
        for (Int2 n : s.GetNeighbors(current->pos)) {
            // A closed cell is never reopened, so its cost must be final when it is taken from the
            // list. That holds as long as the estimate never drops by more than the cost of a
            // step.
            if (closed.contains(n) || !s.IsWalkable(n, mask)) continue;
            int newG = current->g + s.GetMoveCost(current->pos, n);
            auto found = std::find_if(open.begin(), open.end(), [&](Node* o) { return o->pos == n; });
            if (found != open.end()) {
                // Strictly less: at equal cost the earlier parent stays. h depends only on the
                // cell and the goal, so it is reused.
                if (newG < (*found)->g) {
                    (*found)->parent = current;
                    (*found)->g = newG;
                    (*found)->f = newG + (*found)->h;
                }
            } else {
                int h = s.GetHeuristic(n, end);
                all.push_back(std::make_unique<Node>(Node{n, current, newG, h, newG + h}));
                open.push_back(all.back().get());
            }
        }
    }
    return {};
}

/// The summed step costs of a path, after checking that every step is a walkable neighbour.
int CostOf(const AStarPathfinding& s, const Path& path, const PathfindingCullingMask* mask) {
    int cost = 0;
    for (size_t i = 1; i < path.wayPoints.size(); ++i) {
        Int2 a = path.wayPoints[i - 1], b = path.wayPoints[i];
        auto around = s.GetNeighbors(a);
        EXPECT_NE(std::find(around.begin(), around.end(), b), around.end()) << a.ToString() << b.ToString();
        EXPECT_TRUE(s.IsWalkable(b, mask)) << b.ToString();
        cost += s.GetMoveCost(a, b);
    }
    return cost;
}

class AStarPathfindingTest : public QM::GridSystem::testing::PathfindingFixture {
protected:
    std::shared_ptr<CountingRectSearch> Search(ObjectGrid* grid, bool diagonals) {
        return std::make_shared<CountingRectSearch>(grid, navmesh, diagonals, 10, 14);
    }
};

TEST_F(AStarPathfindingTest, OctileAndManhattanEstimatesMatchTheCheapestPaths) {
    ObjectGrid* grid = MakeMap({"......", "......", "......", "......"});
    auto diagonal = Search(grid, true);
    // Two diagonal steps and one straight step: 2 × 14 + 10 = 38. The path's distance is measured
    // in cells instead, as 2 × √2 + 1 ≈ 3.83.
    EXPECT_EQ(diagonal->GetHeuristic({0, 0}, {3, 2}), 38);
    Path path = diagonal->FindPath({0, 0}, {3, 2}, walker.get());
    ASSERT_TRUE(path.hasPath);
    EXPECT_EQ(path.wayPoints.front(), Int2(0, 0));
    EXPECT_EQ(path.wayPoints.back(), Int2(3, 2));
    EXPECT_EQ(CostOf(*diagonal, path, walker.get()), 38);
    EXPECT_NEAR(path.pathDistance, 2 * std::sqrt(2.0f) + 1, 1e-5f);

    auto sides = Search(grid, false);
    // Without diagonals the same trip takes 3 + 2 = 5 side steps at 10 each, and 5 steps make 6
    // way points.
    EXPECT_EQ(sides->GetHeuristic({0, 0}, {3, 2}), 50);
    path = sides->FindPath({0, 0}, {3, 2}, walker.get());
    ASSERT_TRUE(path.hasPath);
    EXPECT_EQ(path.wayPoints.size(), 6u);
    EXPECT_EQ(CostOf(*sides, path, walker.get()), 50);
    EXPECT_FLOAT_EQ(path.pathDistance, 5);
}

TEST_F(AStarPathfindingTest, TheRectangularStepsAreTheNeighboursWalkableCellsAndCosts) {
    ObjectGrid* grid = MakeMap({"..#..", "#.#.#", ".....", "##..#"});
    for (bool diagonals : {true, false})
        for (const PathfindingCullingMask* mask : {static_cast<const PathfindingCullingMask*>(walker.get()),
                                                   static_cast<const PathfindingCullingMask*>(nullptr)}) {
            auto search = Search(grid, diagonals);
            // The loops run one cell past each edge of the 5 × 4 map, so positions outside the
            // grid must agree as well.
            for (int x = -1; x <= 5; ++x)
                for (int y = -1; y <= 4; ++y) {
                    const Int2 pos{x, y};
                    std::vector<AStarPathfinding::Step> fused;
                    search->AppendSteps(pos, mask, fused);
                    std::vector<std::pair<Int2, int>> got, expected;
                    for (const auto& step : fused) got.emplace_back(step.cell, step.cost);
                    for (Int2 n : search->GetNeighbors(pos))
                        if (search->IsWalkable(n, mask)) expected.emplace_back(n, search->GetMoveCost(pos, n));
                    // AppendSteps yields cells and costs in one pass and has to match the separate
                    // calls in content and in order, since the order can decide between equally
                    // cheap paths.
                    EXPECT_EQ(got, expected) << pos.ToString() << (diagonals ? " with diagonals" : "") << (mask ? " masked" : "");
                }
        }
}

TEST_F(AStarPathfindingTest, EndsThatAreTheSameBlockedOrCutOff) {
    // The first string is the highest row, so y = 0 is the last one. The wall rings cell (2, 1) on
    // all eight sides, and diagonal steps cannot slip in.
    ObjectGrid* grid = MakeMap({
        "......",
        ".###..",
        ".#.#..",
        ".###..",
    });
    auto search = Search(grid, true);
    struct Case {
        const char* what;
        Int2 start, end;
        bool hasPath;
        int expansions;  // -1: not checked
    };
    // For the enclosed goal, 24 cells less 8 walls less the goal itself leave 15 expansions, each
    // reachable cell closed exactly once.
    const std::vector<Case> cases = {
        {"start is the goal", {0, 0}, {0, 0}, true, 0},
        {"blocked start: no search at all", {1, 0}, {5, 0}, false, 0},
        {"blocked goal: no search at all", {0, 0}, {2, 2}, false, 0},
        {"outside the grid", {0, 0}, {9, 0}, false, 0},
        {"enclosed goal: every reachable cell is tried", {0, 0}, {2, 1}, false, 24 - 8 - 1},
        {"around the wall", {0, 0}, {3, 3}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one search object, so the count starts afresh for each.
        search->expansions = 0;
        Path path = search->FindPath(c.start, c.end, walker.get());
        EXPECT_EQ(path.hasPath, c.hasPath);
        if (c.expansions >= 0) {
            EXPECT_EQ(search->expansions, c.expansions);
        }
        if (!c.hasPath) {
            EXPECT_TRUE(path.wayPoints.empty());
            EXPECT_EQ(path.pathDistance, 0);
        } else if (c.start == c.end) {
            EXPECT_EQ(path.wayPoints, std::vector<Int2>{c.start});
            EXPECT_EQ(path.pathDistance, 0);
        }
    }
}

/// An explicit little graph on one row of cells, with costs per step and no estimate.
class GraphSearch : public AStarPathfinding {
public:
    std::map<std::pair<int, int>, int> steps;  // (from x, to x) → cost
    Int2 GridSize() const override { return {5, 1}; }
    // The map is sorted by (from, to), so neighbours come out by rising x whatever order the steps
    // were entered in.
    std::vector<Int2> GetNeighbors(Int2 pos) const override {
        std::vector<Int2> out;
        for (auto& [edge, cost] : steps)
            if (edge.first == pos.x) out.push_back({edge.second, 0});
        return out;
    }
    int GetHeuristic(Int2, Int2) const override { return 0; }
    // at() throws for a step that is not in the graph, so a search that asks for the cost of a
    // non-neighbour fails loudly.
    int GetMoveCost(Int2 from, Int2 to) const override { return steps.at({from.x, to.x}); }
    bool IsWalkable(Int2 pos, const PathfindingCullingMask*) const override { return pos.y == 0; }
};

TEST(AStarPathfindingGraphTest, AnOpenCellTakesAStrictlyCheaperParentOnly) {
    struct Case {
        int viaFirst;  // cost of 0 → 2 directly; 0 → 1 → 2 costs 1 + 2
        std::vector<Int2> path;
    };
    // Cell 1 is expanded before cell 2, as its cost of 1 is lower, and offers cell 2 at 1 + 2 = 3.
    // That beats 10, so the parent changes; against 3 it is no gain, and accepting equal costs
    // would turn the second path into 0, 1, 2, 3.
    const std::vector<Case> cases = {
        {10, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},  // reached expensively first, re-parented
        {3, {{0, 0}, {2, 0}, {3, 0}}},           // equal cost later: the first parent stays
    };
    for (const Case& c : cases) {
        GraphSearch graph;
        graph.steps = {{{0, 2}, c.viaFirst}, {{0, 1}, 1}, {{1, 2}, 2}, {{2, 3}, 1}};
        Path path = graph.FindPath({0, 0}, {3, 0}, nullptr);
        EXPECT_EQ(path.wayPoints, c.path) << "direct cost " << c.viaFirst;
        EXPECT_EQ(graph.FindPath({0, 0}, {3, 0}, nullptr).wayPoints, c.path);  // nothing left behind
    }
}

TEST_F(AStarPathfindingTest, HexEstimateIsTheCubeDistance) {
    using Search = HexGrid<Ref<GameObject>>;
    // The three cube coordinates sum to zero, and the distance is the largest absolute difference.
    // For y = −1 the floor of −0.5 is −1, giving 3 + 1 = 4; integer division would round to 0 and
    // give 3.
    EXPECT_EQ(Search::OffsetToCube({2, 1}), (std::array<int, 3>{2, -3, 1}));
    EXPECT_EQ(Search::OffsetToCube({3, -1}), (std::array<int, 3>{4, -3, -1}));  // x − floor(y / 2)
    // With a null grid the estimate uses the pointy-top layout: from (0, 0) to (2, 1) it is max(2,
    // 3, 1) = 3, where flat top would need 2. The second argument is the cost of a step and scales
    // the result.
    Search search(nullptr, 1, navmesh);
    EXPECT_EQ(search.GetHeuristic({0, 0}, {2, 1}), 3);
    EXPECT_EQ(Search(nullptr, 10, navmesh).GetHeuristic({0, 0}, {2, 1}), 30);
    EXPECT_FALSE(search.FindPath({0, 0}, {0, 0}, nullptr).hasPath);  // nothing baked yet
}

/// Random maps of random sizes and densities, baked fresh each round from one grid.
template <class Grid, class MakeSearch>
void CompareWithThePlainSearch(Grid& grid, QM::GridSystem::Pathfinding::NavmeshData& navmesh,
                               Ref<GameObject> obstacle, const PathfindingCullingMask* mask, uint32_t seed,
                               MakeSearch makeSearch, bool compareCost) {
    // A fixed seed repeats the same maps from run to run with a given standard library. The
    // distributions may draw differently in another library, so no expectation depends on a
    // particular map.
    std::mt19937 rng(seed);
    int found = 0;
    for (int round = 0; round < 150; ++round) {
        // Braced initialisers are evaluated left to right, so x is drawn before y; in function
        // arguments the order would be open.
        Int2 size{std::uniform_int_distribution<int>(2, 14)(rng),
                  std::uniform_int_distribution<int>(2, 14)(rng)};
        grid.SetUpGrid(size, 1);
        std::bernoulli_distribution blocked(std::uniform_real_distribution<double>(0, 0.45)(rng));
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (blocked(rng)) grid.AddGridObject(x, y, obstacle, false);
        // The navmesh keeps its previous bake until this call, so it must follow the last obstacle
        // and precede the searches.
        navmesh.BakeNavmesh(grid);
        auto search = makeSearch();
        for (int pair = 0; pair < 4; ++pair) {
            Int2 a{std::uniform_int_distribution<int>(0, size.x - 1)(rng),
                   std::uniform_int_distribution<int>(0, size.y - 1)(rng)};
            Int2 b{std::uniform_int_distribution<int>(0, size.x - 1)(rng),
                   std::uniform_int_distribution<int>(0, size.y - 1)(rng)};
            SCOPED_TRACE("round " + std::to_string(round) + " " + a.ToString() + " → " + b.ToString());
            Path ours = search->FindPath(a, b, mask);
            Path plain = PlainFindPath(*search, a, b, mask);
            ASSERT_EQ(ours.hasPath, plain.hasPath);
            if (!ours.hasPath) continue;
            ++found;
            EXPECT_EQ(ours.wayPoints.front(), a);
            EXPECT_EQ(ours.wayPoints.back(), b);
            int cost = CostOf(*search, ours, mask);
            if (compareCost) {
                // Costs are compared, not way points, since the two searches may settle ties
                // differently and both be right.
                EXPECT_EQ(cost, CostOf(*search, plain, mask));
            }
        }
    }
    EXPECT_GT(found, 150);  // the maps are not all walls
}

TEST_F(AStarPathfindingTest, AgreesWithThePlainSearchOnRandomRectangularMaps) {
    // The one-cell map only supplies a grid object; each round sets its size and contents anew.
    ObjectGrid* grid = MakeMap({"."});
    for (bool diagonals : {true, false}) {
        SCOPED_TRACE(diagonals ? "with diagonals" : "sides only");
        CompareWithThePlainSearch(
            *grid, *navmesh, obstacle, walker.get(), diagonals ? 11 : 12,
            [&] { return Search(grid, diagonals); }, true);
    }
}

TEST_F(AStarPathfindingTest, AgreesWithThePlainSearchOnRandomHexMaps) {
    GameObject* o = Make("Hex");
    o->SetActive(false);
    auto* hex = o->AddComponent<ObjectHex>();
    o->SetActive(true);
    // Each hex step costs 3, and the estimate scales with it, so it stays in proportion to the
    // real cost.
    auto makeSearch = [&] { return std::make_shared<HexGrid<Ref<GameObject>>>(hex, 3, navmesh); };
    hex->SetOrientation(ObjectHex::HexOrientation::PointyTop);
    CompareWithThePlainSearch(*hex, *navmesh, obstacle, walker.get(), 21, makeSearch, true);
    hex->SetOrientation(ObjectHex::HexOrientation::FlatTop);
    CompareWithThePlainSearch(*hex, *navmesh, obstacle, walker.get(), 22, makeSearch, true);
}

TEST_F(AStarPathfindingTest, HexEstimateFollowsTheGridsLayout) {
    GameObject* o = Make("Hex");
    o->SetActive(false);
    auto* hex = o->AddComponent<ObjectHex>();
    o->SetActive(true);
    struct Case {
        ObjectHex::HexOrientation orientation;
        Int2 from, to;
        int estimate;
    };
    using O = ObjectHex::HexOrientation;
    const std::vector<Case> cases = {
        {O::PointyTop, {0, 0}, {2, 1}, 3}, {O::FlatTop, {0, 0}, {2, 1}, 2},  // (1, 0) then (2, 1)
        {O::PointyTop, {0, 0}, {1, 2}, 2}, {O::FlatTop, {0, 0}, {1, 2}, 3},
        {O::FlatTop, {1, 0}, {1, 3}, 3},   {O::FlatTop, {3, 1}, {0, 0}, 3},
    };
    // One search serves all cases while the grid's orientation changes under it, so the estimate
    // must read the layout on each call. Pointy-top distances on a flat-top grid would put (2, 1)
    // at 3 steps instead of 2, and an estimate that is too high can make A* return a longer path.
    HexGrid<Ref<GameObject>> search(hex, 1, navmesh);
    for (const Case& c : cases) {
        hex->SetOrientation(c.orientation);
        EXPECT_EQ(search.GetHeuristic(c.from, c.to), c.estimate)
            << static_cast<int>(c.orientation) << " " << c.from.ToString() << " → " << c.to.ToString();
    }
}

TEST_F(AStarPathfindingTest, HexPathsAreShortestBetweenEveryPairOfAnOpenGrid) {
    GameObject* o = Make("Hex");
    o->SetActive(false);
    auto* hex = o->AddComponent<ObjectHex>();
    o->SetActive(true);
    const Int2 size{12, 12};
    for (auto orientation : {ObjectHex::HexOrientation::PointyTop, ObjectHex::HexOrientation::FlatTop}) {
        hex->SetOrientation(orientation);
        hex->SetUpGrid(size, 1);
        navmesh->BakeNavmesh(*hex);
        HexGrid<Ref<GameObject>> search(hex, 1, navmesh);
        int longer = 0, pairs = 0;
        for (int a = 0; a < size.x * size.y; ++a) {
            // Steps from a to every cell, by breadth-first search over the grid's neighbours.
            const Int2 from{a % size.x, a / size.x};
            std::map<std::pair<int, int>, int> steps{{{from.x, from.y}, 0}};
            std::vector<Int2> queue{from};
            // Indexing is needed because the body appends to the queue, which would invalidate
            // iterators.
            for (size_t i = 0; i < queue.size(); ++i) {
                const int next = steps.at({queue[i].x, queue[i].y}) + 1;
                for (Int2 n : search.GetNeighbors(queue[i]))
                    if (steps.emplace(std::pair{n.x, n.y}, next).second) queue.push_back(n);
            }
            for (const auto& [to, shortest] : steps) {
                ++pairs;
                Path path = search.FindPath(from, {to.first, to.second}, walker.get());
                // A path of n way points has n − 1 steps. A missing path counts as −1 and so is
                // recorded as wrong too; the cast to int keeps that subtraction from wrapping
                // around.
                longer += static_cast<int>(path.wayPoints.size()) - 1 != shortest;
            }
        }
        // Every cell of the open grid reaches all 144 cells, itself included, which proves that no
        // pair was skipped.
        EXPECT_EQ(pairs, 144 * 144);
        EXPECT_EQ(longer, 0) << "orientation " << static_cast<int>(orientation);
    }
}

}  // namespace
