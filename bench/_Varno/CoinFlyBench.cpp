/*
 * Times world steps with coin icons in flight, on a scene built by hand: a canvas, a group beneath
 * it and a controller whose icon prefab is assembled in a lambda.
 */
#include <benchmark/benchmark.h>

#include "_Varno/CoinFX/Scripts/CoinEffect.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using platform::GameObject;
using Varno::CoinFX::Scripts::CoinEffect;
using Varno::CoinFX::Scripts::CoinEffectController;

/// One frame while a burst of 19 pooled icons flies over a canvas; a new burst starts whenever
/// the last one has landed, so every measured frame has icons out.
void BM_FrameWith19CoinsFlying(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::World world;
    world.scenes().CreateScene("Bench");
    platform::Random::InitState(1);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    GameObject* root = GameObject::Create("CoinEffectController");
    // Stays inactive until the group, count and prefab are assigned, so activation finds all three
    // in place.
    root->SetActive(false);
    auto* coins = root->AddComponent<CoinEffectController>();
    coins->groupCoinEffect = &GameObject::Create("Group", &canvas->transform())->transform();
    coins->numberCoinEffect = MinMaxInt(19, 20);
    coins->coinEffect = platform::Prefab("CoinIcon", [](GameObject& icon) {
        auto* e = icon.AddComponent<CoinEffect>();
        e->bgIcon = GameObject::Create("Bg", &icon.transform())->AddComponent<platform::Image>();
        e->imgIcon = GameObject::Create("Icon", &icon.transform())->AddComponent<platform::Image>();
    });
    root->SetActive(true);
    for (auto _ : state) {
        // Spawning sits inside the timed loop, so a frame that starts a burst also pays for
        // SpawnEffect; the first iteration does, as nothing is flying yet.
        if (coins->activeCount() == 0)
            coins->SpawnEffect(TypeEffect::Coin, platform::Vec3(500, 400, 0), platform::Vec3(100, 900, 0), 100);
        // The fixed step advances the flight by the same simulated time per iteration, however
        // long that iteration really takes.
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWith19CoinsFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
