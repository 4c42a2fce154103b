#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/) and times both nodes' run, each followed
# by a markdown summary:
# - the curve-chain run: the time per transform on one thread and on all cores and the
#   speed-up between them;
# - the eyelid run: the time of one run with caching on and off as the mesh grows around a
#   fixed rig and as the rig grows on a fixed mesh, and the time per lid vertex.
# usage: tools/bench.sh [chain|blink|all] [benchmark arguments]   (default all)
# Extra arguments go to the benchmark, e.g. --benchmark_filter=transforms:10000/ or
# --benchmark_repetitions=3 (the summaries then use the medians).
# Run it on a quiet machine: other builds running at the same time skew the all-cores
# figures most. On a virtual machine the speed of one vCPU can drift by a third from run
# to run, and the one-thread figure follows whichever vCPU it landed on: compare a few
# runs before reading much into a single speed-up.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
which=all
case "${1:-}" in chain | blink | all) which=$1; shift ;; esac

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs" --target bench_spline_chain_run bench_blink_shaper_run

results=$(mktemp)
trap 'rm -f "$results"' EXIT

if [[ $which != blink ]]; then
  ./build-release/bench/bench_spline_chain_run --benchmark_out="$results" --benchmark_out_format=json "$@"
  python3 tools/bench_summary.py chain "$results"
fi
if [[ $which != chain ]]; then
  ./build-release/bench/bench_blink_shaper_run --benchmark_out="$results" --benchmark_out_format=json "$@"
  python3 tools/bench_summary.py blink "$results"
fi
