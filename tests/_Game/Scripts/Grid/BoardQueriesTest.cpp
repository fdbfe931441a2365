/*
 * Builds 150 pseudo-random boards from one fixed seed and checks that the board's position, path,
 * reveal and route queries answer exactly as the slower searches in PlainBoard do. RandomLevel
 * makes a level definition, a LevelTemplate turns it into objects, and Compare runs the checks on
 * the resulting board. The test then makes some passengers leave and compares again. One list of
 * ExitRoutes lives through both rounds, so the second round also proves that routes kept from
 * before can follow the change. A single generator feeds all the choices, so one extra draw alters
 * everything after it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/Data/LevelDef.h"
#include "_Game/Scripts/Data/LevelTemplate.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/ExitRoutes.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/Grid/PlainBoard.h"

namespace Game::Scripts::Grid {
namespace {

using Data::BoardDef;
using platform::Int2;
using Cells = std::vector<Int2>;

/// A random board of w x h big cells with a ring of rail round it: exits on its edge facing the
/// ring, some portals and ice, passengers (some hidden) and boxes at random.
Data::LevelDef RandomLevel(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    const int w = pick(1, 4), h = pick(1, 4);
    Data::LevelDef def;
    def.name = "levels/random";
    def.ConfigTime = 1;
    // The ring adds one cell on each side: a 4 x 2 board gives a 6 x 4 grid with board cells at x
    // 1-4 and y 1-2.
    def.gridSize = {w + 2, h + 2};
    for (int y = h + 1; y >= 0; --y)
        for (int x = 0; x <= w + 1; ++x)
            if (x == 0 || y == 0 || x == w + 1 || y == h + 1) def.rails.push_back({x, y});
    BoardDef board;
    board.smallCells = pick(1, 3);
    for (int y = h; y >= 1; --y)
        for (int x = 1; x <= w; ++x) {
            BoardDef::Cell cell;
            cell.cell = {x, y};
            // Sides of this cell that face the ring. A corner has two or more, and the cell of a 1
            // x 1 board has all four. An inner cell has none and must not become an exit, as
            // pick(0, -1) would be an invalid range.
            std::vector<MoveDirection> outward;
            if (y == h) outward.push_back(MoveDirection::Up);
            if (y == 1) outward.push_back(MoveDirection::Down);
            if (x == 1) outward.push_back(MoveDirection::Left);
            if (x == w) outward.push_back(MoveDirection::Right);
            if (!outward.empty() && chance(0.35)) {
                cell.kind = BoardDef::Kind::Exit;
                cell.facing = outward[static_cast<size_t>(pick(0, static_cast<int>(outward.size()) - 1))];
            } else if (chance(0.1)) {
                cell.kind = BoardDef::Kind::Portal;
            } else if (chance(0.15)) {
                cell.kind = BoardDef::Kind::Ice;
                cell.count = pick(0, 1);
            }
            board.cells.push_back(cell);
        }
    // Corner rails fail both tests and stay out: (0, 0) has neither x within 1 to w nor y within 1
    // to h.
    for (Int2 r : def.rails)
        if (r.x >= 1 && r.x <= w && (r.y == 0 || r.y == h + 1)) board.borderRails.push_back(r);
        else if (r.y >= 1 && r.y <= h && (r.x == 0 || r.x == w + 1)) board.borderRails.push_back(r);
    // Drawn once for each board, so some boards are nearly open and others crowded.
    const double density = std::uniform_real_distribution<double>(0.2, 0.7)(rng);
    const int n = board.smallCells;
    // Big cell X covers the fine columns X * n to X * n + n - 1. With w = 2 and n = 3 the fine x
    // runs from 3 to 8.
    for (int fy = (h + 1) * n - 1; fy >= n; --fy)
        for (int fx = n; fx < (w + 1) * n; ++fx) {
            // The box is drawn first and the passenger only in the else branch, so one small cell
            // never holds both.
            if (chance(0.08)) board.boxes.push_back({fx, fy});
            else if (chance(density))
                board.passengers.push_back({{fx, fy}, static_cast<ColorType>(pick(1, 3)), chance(0.2)});
        }
    def.boards.push_back(board);
    return def;
}

class BoardQueriesTest : public testing::BoardFixture {
protected:
    /// Every query of the board against its plain form; routes: one for each rail cell with end
    /// cells, in the board's order, kept from earlier questions.
    void Compare(const Board& b, std::mt19937& rng, const std::string& where, std::vector<ExitRoutes>& routes) {
        std::vector<Int2> keys;
        for (const auto& [p, cell] : b.CellsBoard()) {
            keys.push_back(p);
            ASSERT_EQ(b.GetCellPosition(cell.get()), testing::PlainBoard::GetCellPosition(b, cell.get())) << where;
        }
        keys.push_back({-3, 2});  // outside the board
        auto any = [&] { return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)]; };
        for (int i = 0; i < 60; ++i) {
            // Start and end are drawn independently, so equal cells, occupied cells, exit cells
            // and the outside key can come up too.
            const Int2 s = any(), e = any();
            ASSERT_EQ(Positions(b, b.GetPath(s, e)), testing::PlainBoard::GetPath(b, s, e))
                << where << " path " << s.ToString() << " to " << e.ToString();
        }
        size_t k = 0;
        for (const auto& [rail, pe] : b.SmallCellNeighborsRails2()) {
            // Matched by position alone: routes must have been filled in the same iteration order
            // as this loop. A list that is too short throws here.
            ExitRoutes& kept = routes.at(k++);
            for (const auto& [color, list] : b.Characters())
                for (const auto& ref : list) {
                    const Character& c = *ref;
                    ASSERT_EQ(b.IsUnlockCharacter(&c, pe.posEnds), testing::PlainBoard::IsUnlockCharacter(b, c, pe.posEnds))
                        << where << " passenger " << c.Position().ToString();
                    const auto plain = testing::PlainBoard::Route(c, pe.posEnds, pe.posExit);
                    ASSERT_EQ(Positions(b, c.GetPath(pe.posEnds, pe.posExit)), plain)
                        << where << " route of " << c.Position().ToString();
                    // The same expected route serves the search made from the two cell lists and
                    // the one answered from the kept routes.
                    ASSERT_EQ(Positions(b, c.GetPath(kept)), plain) << where << " kept route of " << c.Position().ToString();
                }
        }
    }
};

TEST_F(BoardQueriesTest, FastQueriesAnswerWhatThePlainOnesDoOnRandomBoards) {
    std::mt19937 rng(20240611);
    int routes = 0;
    for (int i = 0; i < 150; ++i) {
        Data::LevelTemplate level(RandomLevel(rng));
        auto* instance = level.Instantiate();
        ASSERT_NE(instance, nullptr);
        Board& b = *instance->Board()->Boards().at(0);
        const std::string where = "board " + std::to_string(i);
        std::vector<ExitRoutes> kept;
        for (const auto& [rail, pe] : b.SmallCellNeighborsRails2()) kept.emplace_back(&b, pe);
        Compare(b, rng, where, kept);
        // Passengers leaving their cells change what is free: ask again, the kept routes told of it.
        std::vector<Character*> leaving;
        // The leavers are gathered first, so PrepareMove never runs while Characters() is being
        // walked.
        for (const auto& [color, list] : b.Characters())
            for (const auto& ref : list)
                if (std::bernoulli_distribution(0.3)(rng)) leaving.push_back(ref.get());
        for (Character* c : leaving) {
            c->PrepareMove();
            // Each kept record must hear of each cell given up, or it could go on treating that
            // cell as blocked and differ from the plain search below.
            for (ExitRoutes& r : kept) r.Free(c->CellCharacter());
        }
        Compare(b, rng, where + " after some left", kept);
        // Counts the non-empty routes left after the departures. Without this, two searches that
        // found nothing on any board would agree and the test would still pass.
        for (const auto& [rail, pe] : b.SmallCellNeighborsRails2())
            for (const auto& [color, list] : b.Characters())
                for (const auto& ref : list) routes += !ref->GetPath(pe.posEnds, pe.posExit).empty();
        platform::GameObject::DestroyImmediate(&instance->gameObject());
    }
    EXPECT_GT(routes, 100);  // the boards are not all blocked: the routes compared are real ones
}

}  // namespace
}  // namespace Game::Scripts::Grid
