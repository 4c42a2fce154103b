// Times one full evaluation of the curve-chain node (MyNode::run) for a range of
// transform counts, control counts and stretch, once on a single thread and once on
// every core the process may use.
//
// Arguments: transforms, controls, stretch (0: plain placement and tail; 1: pinned
// placement, no tail), threads. The output arrays are sized by a first run before
// timing starts, as they are between evaluations in a scene, so each timed run is what
// the host pays per evaluation. "per_transform" is the wall time of one run divided by
// its transforms.
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>
#include <tbb/info.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/ChainBenchScene.h"

namespace {

void BM_SplineChainRun(benchmark::State& state) {
    const auto numTransform = static_cast<int>(state.range(0));
    const auto controlCount = static_cast<int>(state.range(1));
    const auto stretch = static_cast<double>(state.range(2));
    const auto threads = static_cast<std::size_t>(state.range(3));

    // Holds TBB to `threads` for this benchmark only; released when it returns.
    tbb::global_control threadLimit(tbb::global_control::max_allowed_parallelism, threads);
    ChainBenchSettings settings;
    settings.numTransform = numTransform;
    settings.controlCount = controlCount;
    settings.stretch = stretch;
    ChainBenchScene scene(settings);

    // Also the warm-up: sizes the outputs and wakes TBB's workers before the clock runs.
    if (scene.run() != kSuccess) {
        state.SkipWithError("run did not take the full computation");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.run());
        benchmark::ClobberMemory();
    }

    const auto transformsPerRun = static_cast<std::int64_t>(numTransform);
    state.SetItemsProcessed(state.iterations() * transformsPerRun);
    state.counters["per_transform"] =
        benchmark::Counter(static_cast<double>(transformsPerRun),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The single-thread run and, unless the process is held to one core, the all-cores run.
std::vector<std::int64_t> threadCounts() {
    const auto cores = static_cast<std::int64_t>(tbb::info::default_concurrency());
    if (cores <= 1) return {1};
    return {1, cores};
}

}  // namespace

// Wall time, not CPU time: the CPU-time column counts only the calling thread.
BENCHMARK(BM_SplineChainRun)
    ->ArgNames({"transforms", "controls", "stretch", "threads"})
    ->ArgsProduct({{10, 100, 1000, 10000}, {2, 8, 64}, {0, 1}, threadCounts()})
    ->UseRealTime()
    ->MinTime(0.25)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
