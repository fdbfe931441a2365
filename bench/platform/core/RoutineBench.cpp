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
    for (;;) co_await NextFrame{};
}

/// Stopping the routines of every one of n hosts, half of which run one: what deactivating or
/// destroying that many components costs the scheduler.
void BM_StopRoutinesByHost(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    world.scenes().CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    std::vector<Host*> hosts;
    for (int i = 0; i < n; ++i) hosts.push_back(GameObject::Create("Host")->AddComponent<Host>());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; i += 2) hosts[i]->StartCoroutine(Forever());
        state.ResumeTiming();
        for (Host* h : hosts) world.routines().StopAll(*h);
        state.PauseTiming();
        world.Step(1.0f / 60.0f);  // drops the stopped routines
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StopRoutinesByHost)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
