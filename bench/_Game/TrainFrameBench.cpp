#include <benchmark/benchmark.h>

#include <vector>

#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

using namespace Game::Scripts;
using platform::Int2;

namespace {

constexpr int kTrains = 40;
constexpr int kBodies = 8;
constexpr int kTrack = 24;  // cells per track; a train fills 9 of them

bool Still(const Train& t) {
    if (t.IsMoving) return false;
    for (const auto& car : t.All())
        if (car->IsMoving()) return false;
    return true;
}

/// Sends a stopped train back along its track, led by the end facing the free rail.
void Shuttle(Train& t) {
    const bool headWest = t.Head()->GridPos().x < kTrack / 2;
    TrainSegment* leader = headWest ? static_cast<TrainSegment*>(t.Head()) : t.Tail();
    t.SetResetLead(true);
    t.SetLead(leader->transform().position());
    t.InputDirection = headWest ? Int2{1, 0} : Int2{-1, 0};
    t.AutoMove();
}

/// One frame of a level with 40 trains of 8 body cars on their own tracks, a quarter of them
/// auto-running back and forth (their starts spread over the first frames).
void BM_LevelFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::World world;
    world.scenes().CreateScene("Bench");
    platform::Prefab levelTemplate("Level", [](platform::GameObject& root) {
        auto* level = root.AddComponent<RuleController::GridGlobal>();
        level->AuthorGrid({{kTrack, kTrains * 2}, 1.0f});
        for (int i = 0; i < kTrains; ++i) {
            for (int x = 0; x < kTrack; ++x) level->AuthorRail({x, i * 2});
            TrainDef def;
            def.color = static_cast<ColorType>(1 + i % 5);
            def.head = {kBodies, i * 2};
            def.facing = MoveDirection::Right;
            def.configCountBody = kBodies;
            level->AuthorTrain(def);
        }
    });
    auto* level = levelTemplate.InstantiateAs<RuleController::GridGlobal>();
    world.RunFrames(1);
    std::vector<Train*> runners;
    for (size_t i = 0; i < level->Trains().size(); ++i) {
        Train* t = level->Trains()[i].get();
        for (int b = 1; b < kBodies; ++b) t->SpawnBody();
        if (i % 4 == 0) runners.push_back(t);
    }
    world.RunFrames(60);  // the new cars have appeared
    int frame = 0;
    int runs = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < runners.size(); ++k)
            if (frame >= static_cast<int>(k) * 9 && Still(*runners[k])) {
                Shuttle(*runners[k]);
                ++runs;
            }
        world.Step(1.0f / 60.0f);
        ++frame;
    }
    state.counters["cars"] = static_cast<double>(kTrains * (kBodies + 1));
    // Runs started per frame: about one train in ten every 90 frames.
    state.counters["runs/frame"] = frame ? static_cast<double>(runs) / frame : 0;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
