#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/OffscreenTarget.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

/// A fresh save playing `level`, its feature popup (if any) put away, a second into play.
void StartLevel(platform::World& world, int level) {
    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
    Varno::Data::DataManager::ResetInstance();
    platform::Random::InitState(1);
    auto& user = Varno::Data::DataManager::Instance().UserData();
    user.CurrentLoop = 0;
    user.SetCurrentLevel(level);
    Game::Scripts::Controller::GamePlayScene::Register(world.scenes());
    world.scenes().LoadScene(Game::Scripts::Controller::GamePlayScene::kName);
    world.RunFrames(3);
    if (auto* popups = Varno::Controller::PopupController::Instance()) popups->HideAllPopup();
    world.RunFrames(60);
}

/// The shipped level with the most renderers: the most a frame of play has to draw.
int LargestLevel() {
    const int total = Game::Scripts::Data::DataLevels::Instance().TotalLevel();
    int best = 1;
    size_t most = 0;
    for (int level = 1; level <= total; ++level) {
        platform::World world;
        StartLevel(world, level);
        size_t n = platform::GameObject::FindObjectsOfType<platform::Renderer>().size();
        if (n > most) {
            most = n;
            best = level;
        }
    }
    return best;
}

/// One offscreen frame at the game's window size of the largest shipped level with its HUD, as the
/// software rasteriser of a screenshot draws it; with argument 1, a third of a second into the win
/// effect's burst. TRAINPUZZLE_BENCH_SHOT=F.png saves the picture.
void BM_OffscreenFrameOfTheLargestLevel(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    Varno::DataScripts::GameConfig::Unload();
    const int level = LargestLevel();
    {
        platform::World world;
        StartLevel(world, level);
        platform::Screen::SetResolution(kWidth, kHeight);
        platform::OffscreenTarget target(kWidth, kHeight);
        platform::FramePainter painter(target);
        if (state.range(0) == 1) {
            for (auto* fx : platform::GameObject::FindObjectsOfType<platform::ParticleSystem>()) fx->Play();
            world.RunFrames(20);
        }
        world.RunFrames(2);
        painter.Draw(kWidth, kHeight);  // what is made once (text and sprite textures) made before timing
        for (auto _ : state) {
            painter.Draw(kWidth, kHeight);
            benchmark::DoNotOptimize(target.At(0, 0));
        }
        state.SetLabel("level " + std::to_string(level) + (state.range(0) == 1 ? ", win particles" : ""));
        if (const char* out = std::getenv("TRAINPUZZLE_BENCH_SHOT")) target.SavePng(out);
    }
    Varno::Data::DataManager::ResetInstance();
    Varno::DataScripts::GameConfig::Unload();
    platform::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_OffscreenFrameOfTheLargestLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
