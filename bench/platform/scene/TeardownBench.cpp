#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

using namespace platform;

namespace {

struct Host : Component {};

Routine Forever() {
    WaitForSeconds wait(1000.0f);
    for (;;) co_await wait;
}

/// Unloading a scene of range(0) root objects, range(1) of them running a routine: every object
/// is deactivated and destroyed, and every routine stopped.
void BM_UnloadScene(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    SceneManager& scenes = world.scenes();
    scenes.RegisterScene("Full", [objects](Scene&) {
        for (int i = 0; i < objects; ++i) GameObject::Create("O")->AddComponent<Host>();
    });
    scenes.RegisterScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        Scene* full = scenes.LoadScene("Full");
        std::vector<GameObject*> roots = full->GetRootGameObjects();
        for (int i = 0; i < routines; ++i) {
            GameObject* o = roots[size_t(i) * roots.size() / size_t(routines)];
            o->GetComponent<Host>()->StartCoroutine(Forever());
        }
        world.RunFrames(1);  // as in a game: the last unload's stopped routines are gone by now
        state.ResumeTiming();
        scenes.LoadScene("Empty");
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_UnloadScene)
    ->Args({10000, 0})
    ->Args({10000, 1000})
    ->Args({40000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
