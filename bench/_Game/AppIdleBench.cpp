#include <benchmark/benchmark.h>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Varno/Controller/AppScenes.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VString.h"
#include "bench/_Game/Allocations.h"
#include "platform/core/World.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"

namespace {

/// One idle frame of the whole app in level 2: from its first scene on a fresh save that has
/// reached level 2, until the level is up and settled; then frames with nothing pressed (the HUD
/// and the timer running). Fails when a frame allocates.
void BM_AppIdleFrameLevel2(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
    Varno::Data::DataManager::ResetInstance();
    Varno::DataScripts::GameConfig::Unload();
    Game::Scripts::Data::DataLevels::Unload();
    platform::Random::InitState(1);
    {
        platform::World world;
        Varno::Data::DataManager::Instance().UserData().SetCurrentLevel(2);
        Varno::Controller::AppScenes::Register(world.scenes(), &Game::Scripts::Controller::GamePlayScene::Build);
        world.scenes().LoadScene(0);
        auto inPlay = [&world] {
            const platform::Scene* s = world.scenes().GetActiveScene();
            return s && s->name() == Varno::Utilities::VString::GAME_PLAY &&
                   Game::Scripts::Controller::GamePlayController::Instance();
        };
        for (int i = 0; i < 1200 && !inPlay(); ++i) world.Step(1.0f / 60.0f);
        if (!inPlay()) state.SkipWithError("the app never reached the play scene");
        world.RunFrames(120);  // the level's entry settles
        const uint64_t before = Allocations::count();
        for (auto _ : state) world.Step(1.0f / 60.0f);
        const double perFrame = double(Allocations::count() - before) / double(state.iterations());
        state.counters["allocations/frame"] = perFrame;
        if (perFrame > 0) state.SkipWithError("an idle frame allocated");
    }
    Varno::Data::DataManager::ResetInstance();
    Varno::DataScripts::GameConfig::Unload();
    Game::Scripts::Data::DataLevels::Unload();
    platform::KeyValueStore::SetCurrent(nullptr);
}
// A level lasts minutes: a bounded run stays in play.
BENCHMARK(BM_AppIdleFrameLevel2)->Unit(benchmark::kMicrosecond)->Iterations(1800)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
