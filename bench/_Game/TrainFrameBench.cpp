#include <benchmark/benchmark.h>

#include <vector>

#include "_Game/Scripts/Grid/BigCellExit.h"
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
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Haptics.h"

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

/// An exit gate facing down onto the rail cell below it, with its trigger reaching into that cell.
void Gate(RuleController::GridGlobal& level, Int2 cell) {
    platform::GameObject* o = platform::GameObject::Create("Gate", &level.transform());
    o->transform().setPosition(level.GetWorldCenterOfCell(cell));
    auto* exit = o->AddComponent<Grid::BigCellExit>();
    auto* renderer = o->AddComponent<platform::MeshRenderer>();
    auto off = platform::Material::Create("Gate off");
    renderer->setSharedMaterials({platform::Material::Create("Gate"), off});
    exit->SetParts(&o->transform(), {renderer}, platform::Material::Create("Gate on"), off);
    exit->SetMoveDirection(MoveDirection::Down);
    auto* trigger = o->AddComponent<platform::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setCenter({0, 0.1f, -0.5f});
    trigger->setSize({0.9f, 0.2f, 0.5f});
}

/// The same 40 trains of 8 body cars, two to a track and half of them running: each runner goes
/// up to the train standing at the far end of its track (the heads bump), then backs away to its
/// end, passing an exit gate above the track both ways. Contacts and gates, not just overlaps.
void BM_LevelFrameContacts(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::World world;
    world.scenes().CreateScene("Bench");
    constexpr int kTracks = kTrains / 2;
    platform::Prefab levelTemplate("Level", [](platform::GameObject& root) {
        auto* level = root.AddComponent<RuleController::GridGlobal>();
        level->AuthorGrid({{kTrack, kTracks * 2}, 1.0f});
        for (int i = 0; i < kTracks; ++i) {
            for (int x = 0; x < kTrack; ++x) level->AuthorRail({x, i * 2});
            for (int end = 0; end < 2; ++end) {
                TrainDef def;
                def.color = static_cast<ColorType>(1 + (2 * i + end) % 5);
                def.head = end == 0 ? Int2{kBodies, i * 2} : Int2{kTrack - 1 - kBodies, i * 2};
                def.facing = end == 0 ? MoveDirection::Right : MoveDirection::Left;
                def.configCountBody = kBodies;
                level->AuthorTrain(def);
            }
        }
    });
    auto* level = levelTemplate.InstantiateAs<RuleController::GridGlobal>();
    for (int i = 0; i < kTracks; ++i) Gate(*level, {kTrack / 2, i * 2 + 1});
    world.RunFrames(1);
    std::vector<Train*> runners;
    for (size_t i = 0; i < level->Trains().size(); ++i) {
        Train* t = level->Trains()[i].get();
        for (int b = 1; b < kBodies; ++b) t->SpawnBody();
        if (i % 2 == 0) runners.push_back(t);
    }
    world.RunFrames(60);
    platform::Haptics::ClearRecord();
    int frame = 0;
    double taps = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < runners.size(); ++k) {
            Train& t = *runners[k];
            if (frame < static_cast<int>(k) * 9 || !Still(t)) continue;
            const bool out = t.Head()->GridPos().x < kTrack / 2;  // at its own end: run out
            TrainSegment* leader = out ? static_cast<TrainSegment*>(t.Head()) : t.Tail();
            t.SetResetLead(true);
            t.SetLead(leader->transform().position());
            t.InputDirection = out ? Int2{1, 0} : Int2{-1, 0};
            t.AutoMove();
        }
        world.Step(1.0f / 60.0f);
        taps += static_cast<double>(platform::Haptics::Played().size());
        platform::Haptics::ClearRecord();
        ++frame;
    }
    state.counters["cars"] = static_cast<double>(kTrains * (kBodies + 1));
    // Contact taps per frame: two for every bump of two cars.
    state.counters["taps/frame"] = frame ? taps / frame : 0;
}
BENCHMARK(BM_LevelFrameContacts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
