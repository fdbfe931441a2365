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

constexpr int kWide = 25, kHigh = 10, kSmall = 2;  // 250 big cells of 2 x 2: 1,000 small cells
constexpr int kPassengers = 300;

/// A board of 1,000 small cells above a long rail, an exit every fifth cell along its bottom edge,
/// 300 passengers of five colours at random, some boxes; a blue train on the rail before an exit.
Data::LevelDef BigBoard() {
    std::mt19937 rng(7);
    Data::LevelDef def;
    def.name = "levels/bench";
    def.ConfigTime = 5;
    def.gridSize = {kWide + 12, kHigh + 1};
    for (int x = 0; x < def.gridSize.x; ++x) def.rails.push_back({x, 0});
    Data::BoardDef board;
    board.smallCells = kSmall;
    for (int y = kHigh; y >= 1; --y)
        for (int x = 0; x < kWide; ++x) {
            Data::BoardDef::Cell cell;
            cell.cell = {x, y};
            if (y == 1 && x % 5 == 2) {
                cell.kind = Data::BoardDef::Kind::Exit;
                cell.facing = MoveDirection::Down;
            }
            board.cells.push_back(cell);
        }
    for (int x = 0; x < kWide; ++x) board.borderRails.push_back({x, 0});
    std::vector<Int2> free;
    for (int fy = (kHigh + 1) * kSmall - 1; fy >= kSmall; --fy)
        for (int fx = 0; fx < kWide * kSmall; ++fx) free.push_back({fx, fy});
    std::shuffle(free.begin(), free.end(), rng);
    for (int i = 0; i < kPassengers; ++i)
        board.passengers.push_back({free[static_cast<size_t>(i)], static_cast<ColorType>(1 + i % 5), false});
    for (int i = kPassengers; i < kPassengers + 40; ++i) board.boxes.push_back(free[static_cast<size_t>(i)]);
    def.boards.push_back(board);
    TrainDef train;
    train.color = ColorType::Blue;
    train.head = {kWide + 2, 0};  // off the board: it boards only when asked
    train.facing = MoveDirection::Left;
    train.configCountBody = 8;
    def.trains.push_back(train);
    return def;
}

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

/// One boarding check of a train standing at an exit of the 1,000-cell board with 300 passengers:
/// the snapshot, the passes that choose among its 60 candidates, seating and the checks it passes
/// on. The level is rebuilt (untimed) before each check.
void BM_BoardingCheck(benchmark::State& state) {
    Fixture f;
    int seated = 0, sentBack = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* level = f.Build();
        Train& train = *level->Trains()[0];
        train.Head()->SnapToCell({12, 0});
        if (TrainSegment* tail = train.Tail()) tail->SnapToCell({13, 0});
        state.ResumeTiming();
        train.ReloadBoard();
        state.PauseTiming();
        seated = 0;
        for (const auto& body : train.Bodies())
            for (const auto& seat : body->posCharacter()) seated += seat->IsHasCharacter;
        sentBack = static_cast<int>(train.CharacterMove().size());
        platform::GameObject::DestroyImmediate(&level->gameObject());
        f.world.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["seated"] = seated;      // every seat of the train's 8 cars
    state.counters["sent back"] = sentBack;  // chosen, but no seat was left
}
BENCHMARK(BM_BoardingCheck)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);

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
