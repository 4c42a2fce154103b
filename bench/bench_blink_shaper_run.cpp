// Times one full evaluation of the eyelid node (MyNode::run) with caching on and off, for
// base meshes of 10^3 to 10^6 vertices around the same eye rig of 16 columns per lid, and
// for lids of 8 to 128 columns on a mesh of 10^4 vertices.
//
// Arguments: vertices, columns, caching (1: "CACHE_ATTRIBUTES" true, so after the first run
// only the deform pass and the soft regions run; 0: every run also reads the base mesh,
// lays the rig out again, reads and projects the lid curves and rebuilds the soft regions).
// The first run, before timing starts, builds the caches, as the first evaluation in a scene
// does. "per_lid_vertex" is the wall time of one run divided by the vertices the lids move;
// "per_vertex" divides it by the whole mesh.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BlinkBenchScene.h"

namespace {

void BM_BlinkShaperRun(benchmark::State& state) {
    BlinkBenchSettings settings;
    settings.vertexCount = static_cast<int>(state.range(0));
    settings.columns = static_cast<int>(state.range(1));
    settings.caching = state.range(2) != 0;
    BlinkBenchScene scene(settings);

    if (scene.run() != kSuccess) {
        state.SkipWithError("run did not deform the mesh");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.run());
        benchmark::ClobberMemory();
    }

    const auto lidVertices = static_cast<double>(scene.lidVertexCount());
    const auto vertices = static_cast<double>(scene.record.points.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lidVertices));
    using benchmark::Counter;
    state.counters["per_lid_vertex"] = Counter(lidVertices, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["per_vertex"] = Counter(vertices, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

}  // namespace

// The mesh grows around a fixed rig.
BENCHMARK(BM_BlinkShaperRun)
    ->ArgNames({"vertices", "columns", "caching"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {16}, {1, 0}})
    ->UseRealTime()
    ->MinTime(0.25)
    ->Unit(benchmark::kMicrosecond);

// The rig grows on a fixed mesh.
BENCHMARK(BM_BlinkShaperRun)
    ->ArgNames({"vertices", "columns", "caching"})
    ->ArgsProduct({{10000}, {8, 32, 64, 128}, {1, 0}})
    ->UseRealTime()
    ->MinTime(0.25)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
