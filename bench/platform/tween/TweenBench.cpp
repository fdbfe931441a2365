#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

/// One frame's tween pass over n running float tweens (long enough never to finish).
void BM_TickFloatTweens(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f);
    }
    world.tweens().Tick(1.0f / 60, 1.0f / 60);  // takes them in and reads their start values
    for (auto _ : state) {
        world.tweens().Tick(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// A whole (otherwise empty) world frame with n float tweens running.
void BM_WorldFrameFloatTweens(benchmark::State& state) {
    World world;
    world.scenes().CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f).SetEase(Ease::InOutSine);
    }
    world.RunFrames(1);
    for (auto _ : state) {
        world.RunFrames(1);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WorldFrameFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Local moves on n objects: each tween checks its target is alive every tick.
void BM_TickTargetedMoveTweens(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    world.scenes().CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* o = GameObject::Create("Car");
        Tweens::LocalMove(o->transform(), {1, 2, 3}, 1e6f);
    }
    world.tweens().Tick(1.0f / 60, 1.0f / 60);
    for (auto _ : state) world.tweens().Tick(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickTargetedMoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
