#include <benchmark/benchmark.h>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "bench/_Game/Allocations.h"
#include "platform/core/World.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"

namespace {

using Game::Scripts::Controller::GamePlayController;
using Varno::CoinFX::Scripts::CoinEffectController;

/// One whole frame of the shipped level 1 after its win: the HUD, the win popup up and 19 coins
/// flying to the counter (a new burst whenever the last one has landed). Fails when a frame
/// allocates, leaving out the frames that start a burst. Timing starts once the reward's own coins
/// have landed: paying it (the save, the count-up, the next button) happens once per win.
void BM_PlaySceneFrameWithWinPopupAnd19Coins(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
    Varno::Data::DataManager::ResetInstance();
    Varno::DataScripts::GameConfig::Unload();
    Varno::DataScripts::GameConfig::Instance().CoinReward = 100;  // a large reward flies 10 to 19 coins
    platform::Random::InitState(1);
    {
        platform::World world;
        Game::Scripts::Controller::GamePlayScene::Register(world.scenes());
        world.scenes().LoadScene(Game::Scripts::Controller::GamePlayScene::kName);
        world.RunFrames(3);
        CoinEffectController::Instance()->numberCoinEffect = MinMaxInt(19, 20);
        GamePlayController::Instance()->OnWin();
        auto* popups = Varno::Controller::PopupController::Instance();
        while (!popups->PopupWin->IsShow()) world.RunFrames(1);
        auto* coins = CoinEffectController::Instance();
        while (coins->activeCount() == 0) world.RunFrames(1);
        while (coins->activeCount() != 0) world.RunFrames(1);
        auto* coinObj = popups->PopupWin.get();
        uint64_t allocations = 0, frames = 0;
        for (auto _ : state) {
            const bool burst = coins->activeCount() == 0;
            if (burst)
                coins->SpawnEffect(TypeEffect::Coin, platform::Vec3(540, 900, 0), platform::Vec3(540, 1700, 0), 100);
            const uint64_t before = Allocations::count();
            world.Step(1.0f / 60.0f);
            if (burst) continue;
            allocations += Allocations::count() - before;
            ++frames;
        }
        if (!coinObj->IsShow()) state.SkipWithError("the win popup went away");
        const double perFrame = frames ? double(allocations) / double(frames) : 0;
        state.counters["allocations/frame"] = perFrame;
        if (perFrame > 0) state.SkipWithError("a steady frame allocated");
    }
    Varno::Data::DataManager::ResetInstance();
    Varno::DataScripts::GameConfig::Unload();
    platform::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_PlaySceneFrameWithWinPopupAnd19Coins)->Unit(benchmark::kMicrosecond);

}  // namespace
