#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelRun.h"
#include "LevelSolver.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

/// The shipped levels, as the level list has them.
int ShippedLevels() {
    std::ifstream list(std::string(TRAINPUZZLE_ASSETS_DIR) + "/levels/Levels.json");
    return static_cast<int>(nlohmann::json::parse(list).at("levels").size());
}

void Quiet() {
    platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
    platform::Log::SetQuiet(true);
}

/// Processor seconds of this process and of its copies that have ended.
double CpuSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage use{};
        getrusage(who, &use);
        total += static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                 static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
    }
    return total;
}

/// Proving a shipped level: range(0) the level, range(1) 1 for fork, 0 for replay. The time
/// columns count this process only; "cpu_ms" adds its copies (fork) for a fair comparison.
void BM_SolveShippedLevel(benchmark::State& state) {
    Quiet();
    LevelSolver::Options options;
    options.fork = state.range(1) == 1;
    LevelSolver::Result result;
    const double cpu = CpuSeconds();
    for (auto _ : state) {
        std::string error;
        if (!LevelSolver::Solve(static_cast<int>(state.range(0)), options, result, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.SetLabel(options.fork ? "fork" : "replay");
    state.counters["cpu_ms"] = (CpuSeconds() - cpu) * 1e3 / static_cast<double>(state.iterations());
    state.counters["minDrags"] = result.minDrags;
    state.counters["states"] = static_cast<double>(result.states);
}
BENCHMARK(BM_SolveShippedLevel)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int level = 1; level <= ShippedLevels(); ++level) b->Args({level, 1})->Args({level, 0});
    })
    ->Unit(benchmark::kMillisecond);

// What the two ways of reaching a state pay for, on level 5: a fresh start of the level (what replay
// pays on top of the drags of the whole sequence), one drag played until rest (what both pay for
// each drag they play, fork in a copy of the process) and the copy alone.
void BM_LevelStart(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        std::string error;
        auto run = LevelRun::Start(5, 0, -1, error);
        benchmark::DoNotOptimize(run.get());
    }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

/// The first drag level 5 offers, played until rest: range(0) 1 in a copy of the process (fork,
/// play, exit, wait), 0 on a fresh start (whose making is not timed).
void BM_OneDrag(benchmark::State& state) {
    Quiet();
    const bool copy = state.range(0) == 1;
    std::string error;
    std::unique_ptr<LevelRun> run;
    for (auto _ : state) {
        if (!copy || !run) {
            state.PauseTiming();
            run.reset();
            run = LevelRun::Start(5, 0, -1, error);
            state.ResumeTiming();
        }
        const LevelSolver::Drag drag = LevelSolver::DragsOf(run->player()).front();
        if (!copy) {
            LevelSolver::Play(run->player(), drag.Script(), error);
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) _exit(LevelSolver::Play(run->player(), drag.Script(), error) ? 0 : 1);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    state.SetLabel(copy ? "in a copy" : "on a fresh start");
}
BENCHMARK(BM_OneDrag)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// A copy of the process standing at level 5's start that exits at once.
void BM_ForkAndWait(benchmark::State& state) {
    Quiet();
    std::string error;
    auto run = LevelRun::Start(5, 0, -1, error);
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) _exit(0);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_ForkAndWait)->Unit(benchmark::kMillisecond);

}  // namespace
