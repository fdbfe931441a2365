#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/LevelDef.h"
#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/Data/LevelTemplate.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainHead.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "tests/_Game/Scripts/Grid/PlainBoard.h"

using namespace Game::Scripts;
using platform::Int2;

namespace {

constexpr int kSmall = 2;

/// A board of wide x high big cells of 2 x 2 small cells above a long rail, an exit every fifth cell
/// along its bottom edge, passengers of five colours at random, some boxes; a blue train on the
/// rail off the board. The exit in column keepOpen (if any) and the cell behind it stay empty.
Data::LevelDef BigBoard(int wide, int high, int passengers, int boxes, int keepOpen = -1) {
    std::mt19937 rng(7);
    Data::LevelDef def;
    def.name = "levels/bench";
    def.ConfigTime = 5;
    def.gridSize = {wide + 12, high + 1};
    for (int x = 0; x < def.gridSize.x; ++x) def.rails.push_back({x, 0});
    Data::BoardDef board;
    board.smallCells = kSmall;
    for (int y = high; y >= 1; --y)
        for (int x = 0; x < wide; ++x) {
            Data::BoardDef::Cell cell;
            cell.cell = {x, y};
            if (y == 1 && x % 5 == 2) {
                cell.kind = Data::BoardDef::Kind::Exit;
                cell.facing = MoveDirection::Down;
            }
            board.cells.push_back(cell);
        }
    for (int x = 0; x < wide; ++x) board.borderRails.push_back({x, 0});
    std::vector<Int2> free;
    for (int fy = (high + 1) * kSmall - 1; fy >= kSmall; --fy)
        for (int fx = 0; fx < wide * kSmall; ++fx)
            if (fx / kSmall != keepOpen || fy / kSmall > 2) free.push_back({fx, fy});
    std::shuffle(free.begin(), free.end(), rng);
    for (int i = 0; i < passengers; ++i)
        board.passengers.push_back({free[static_cast<size_t>(i)], static_cast<ColorType>(1 + i % 5), false});
    for (int i = passengers; i < passengers + boxes; ++i) board.boxes.push_back(free[static_cast<size_t>(i)]);
    def.boards.push_back(board);
    TrainDef train;
    train.color = ColorType::Blue;
    train.head = {wide + 2, 0};  // off the board: it boards only when asked
    train.facing = MoveDirection::Left;
    train.configCountBody = 8;
    def.trains.push_back(train);
    return def;
}

/// 250 big cells: 1,000 small cells, 300 passengers and 40 boxes.
Data::LevelDef BigBoard() { return BigBoard(25, 10, 300, 40); }

struct Fixture {
    Fixture() {
        platform::Log::SetQuiet(true);
        platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
        world.scenes().CreateScene("Bench");
    }
    RuleController::GridGlobal* Build() {
        auto* level = templ.Instantiate();
        world.RunFrames(1);
        return level;
    }
    platform::World world;
    Data::LevelTemplate templ{BigBoard()};
};

/// The blue passengers' routes to the exit at (12, 1) and the board they stand on.
struct Routes {
    Grid::Board* board;
    Grid::PosEnd ends;
    std::vector<GamePlay::Character*> blue;
    explicit Routes(RuleController::GridGlobal& level) {
        board = level.Board()->Boards()[0].get();
        ends = *board->GetVector2IntsSmallCell2({12, 0});
        for (const auto& c : board->GetCharactersByColor(ColorType::Blue)) blue.push_back(c.get());
    }
};

/// One boarding check of a train standing at the exit (x, 1) of a board: the snapshot, the passes
/// that choose among its candidates, seating and the checks it passes on. The level is rebuilt
/// (untimed) before each check.
void TimeBoardingCheck(benchmark::State& state, const Data::LevelDef& def, int exitX) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::World world;
    world.scenes().CreateScene("Bench");
    Data::LevelTemplate templ{def};
    int seated = 0, sentBack = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* level = templ.Instantiate();
        world.RunFrames(1);
        Train& train = *level->Trains()[0];
        train.Head()->SnapToCell({exitX, 0});
        if (TrainSegment* tail = train.Tail()) tail->SnapToCell({exitX + 1, 0});
        state.ResumeTiming();
        train.ReloadBoard();
        state.PauseTiming();
        seated = 0;
        for (const auto& body : train.Bodies())
            for (const auto& seat : body->posCharacter()) seated += seat->IsHasCharacter;
        sentBack = static_cast<int>(train.CharacterMove().size());
        platform::GameObject::DestroyImmediate(&level->gameObject());
        world.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["seated"] = seated;      // every seat of the train's 8 cars
    state.counters["sent back"] = sentBack;  // chosen, but no seat was left
}

/// The 1,000-cell board with 300 passengers: 60 blue candidates.
void BM_BoardingCheck(benchmark::State& state) { TimeBoardingCheck(state, BigBoard(), 12); }
BENCHMARK(BM_BoardingCheck)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);

/// Boards of 35 x 27, 87 x 45 and 105 x 105 big cells: 3,780, 15,660 and 44,100 small cells
/// (argument), a third of them passengers (a fifth of those blue) and 4 % boxes; the train at the
/// exit nearest the middle of the bottom edge, which nothing blocks.
void BM_BoardingCheckLarge(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    const int wide = cells == 3780 ? 35 : cells == 15660 ? 87 : 105;
    const int high = cells / (wide * kSmall * kSmall);
    const int exitX = wide / 2 - (wide / 2) % 5 + 2;
    TimeBoardingCheck(state, BigBoard(wide, high, cells / 3, cells / 25, exitX), exitX);
    state.counters["small cells"] = wide * high * kSmall * kSmall;
}
BENCHMARK(BM_BoardingCheckLarge)
    ->Arg(3780)
    ->Arg(15660)
    ->Arg(44100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Each question below is timed twice: through the board's index, and by the plain scan it replaced
// (tests/_Game/Scripts/Grid/PlainBoard.h), which gives the same answers.

/// The routes of every blue passenger, as the boarding check asks for them.
void BM_Routes(benchmark::State& state, bool plain) {
    Fixture f;
    auto* level = f.Build();
    Routes r(*level);
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (auto* c : r.blue)
            found += plain ? !Game::testing::PlainBoard::Route(*c, r.ends.posEnds, r.ends.posExit).empty()
                           : !c->GetPath(r.ends.posEnds, r.ends.posExit).empty();
        benchmark::DoNotOptimize(found);
    }
    state.counters["routes"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_Routes, indexed, false)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Routes, plain, true)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Whether each passenger could reach the exit (the hidden-passenger reveal asks this).
void BM_Reach(benchmark::State& state, bool plain) {
    Fixture f;
    auto* level = f.Build();
    Routes r(*level);
    for (auto _ : state)
        for (auto* c : r.blue)
            benchmark::DoNotOptimize(plain ? Game::testing::PlainBoard::IsUnlockCharacter(*r.board, *c, r.ends.posEnds)
                                           : r.board->IsUnlockCharacter(c, r.ends.posEnds));
}
BENCHMARK_CAPTURE(BM_Reach, indexed, false)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Reach, plain, true)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Positions of every small cell of the board.
void BM_CellPositions(benchmark::State& state, bool plain) {
    Fixture f;
    auto* level = f.Build();
    Routes r(*level);
    for (auto _ : state)
        for (const auto& [p, cell] : r.board->CellsBoard())
            benchmark::DoNotOptimize(plain ? Game::testing::PlainBoard::GetCellPosition(*r.board, cell.get())
                                           : r.board->GetCellPosition(cell.get()));
}
BENCHMARK_CAPTURE(BM_CellPositions, indexed, false)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_CellPositions, plain, true)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Loading a shipped level: its file's text parsed, read, the level object built with its cells,
/// boards and derivation. Argument: the level number.
void BM_LoadLevel(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::World world;
    world.scenes().CreateScene("Bench");
    const std::string name = "levels/level-" + std::to_string(state.range(0));
    const auto text = platform::Resources::LoadText(name, "json");
    if (!text) {
        state.SkipWithError("level file missing");
        return;
    }
    Data::DataColor::Instance();  // the colour table is read once per run, not per level
    size_t cells = 0;
    for (auto _ : state) {
        auto doc = platform::Resources::ParseJson(*text, name);
        auto r = Data::LevelFile::Parse(*doc, name, name);
        Data::LevelTemplate level(*r.def);
        auto* instance = level.Instantiate();
        state.PauseTiming();
        cells = 0;
        for (const auto& b : instance->Board()->Boards()) cells += b->CellsBoard().size();
        platform::GameObject::DestroyImmediate(&instance->gameObject());
        state.ResumeTiming();
    }
    state.counters["small cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_LoadLevel)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
