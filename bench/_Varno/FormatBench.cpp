#include <benchmark/benchmark.h>

#include <cstdint>

#include "_Varno/Utilities/VHelper.h"

namespace {

using Varno::Utilities::VHelper;

/// Balances as the currency labels show them: small, suffixed with decimals, and the widest.
void BM_FormatNumber(benchmark::State& state) {
    const int64_t number = state.range(0);
    for (auto _ : state) benchmark::DoNotOptimize(VHelper::FormatNumber(number, ""));
}
BENCHMARK(BM_FormatNumber)->Arg(999)->Arg(12345)->Arg(1234567)->Arg(INT64_MAX);

void BM_FormatTimePattern(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(VHelper::FormatTime(3725.25, "hh:mm:ss.ff"));
}
BENCHMARK(BM_FormatTimePattern);

}  // namespace
