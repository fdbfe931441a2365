#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

using namespace platform;

// Outside the unnamed namespace, and two kinds, so the compiler cannot turn the calls into plain ones.
struct Turning {
    virtual ~Turning() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : Turning {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};
struct PlainCounter : Turning {
    int turns = 0;
    void Update() override { ++turns; }
};

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Host : Component {};

/// One frame with 10,000 components that each have a per-frame hook.
void BM_FrameWithComponents(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    world.scenes().CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("S")->AddComponent<Spinner>();
    world.RunFrames(2);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMillisecond);

/// What the frame above is measured against: as many virtual calls in a plain loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Turning>> all;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2)
            all.push_back(std::make_unique<PlainCounter>());
        else
            all.push_back(std::make_unique<PlainSpinner>());
    }
    for (auto _ : state) {
        for (auto& s : all) s->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Unit(benchmark::kMillisecond);

Routine Forever() {
    WaitForSeconds wait(1000.0f);
    for (;;) co_await wait;
}

/// One frame with 1,000 routines waiting on a long timer.
void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    world.scenes().CreateScene("Bench");
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(Forever());
    world.RunFrames(2);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
