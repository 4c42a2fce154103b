#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/) and times the curve-chain run:
# prints Google Benchmark's own table, then a markdown summary with the time per
# transform on one thread and on all cores and the speed-up between them.
# Extra arguments go to the benchmark, e.g. --benchmark_filter=transforms:10000/
# or --benchmark_repetitions=3 (the summary then uses the medians).
# Run it on a quiet machine: other builds running at the same time skew the all-cores
# figures most. On a virtual machine the speed of one vCPU can drift by a third from run
# to run, and the one-thread figure follows whichever vCPU it landed on: compare a few
# runs before reading much into a single speed-up.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs" --target bench_spline_chain_run

results=$(mktemp)
trap 'rm -f "$results"' EXIT
./build-release/bench/bench_spline_chain_run --benchmark_out="$results" --benchmark_out_format=json "$@"

python3 - "$results" <<'EOF'
import json
import re
import sys

with open(sys.argv[1]) as f:
    report = json.load(f)

# One row per (transforms, controls, stretch); one column pair per thread count.
# With repetitions only the medians count; otherwise the one run of each benchmark.
rows = {}
threads_seen = set()
repeated = any(b.get("run_type") == "aggregate" for b in report["benchmarks"])
for b in report["benchmarks"]:
    if b.get("error_occurred"):
        continue
    if repeated and b.get("aggregate_name") != "median":
        continue
    args = dict(re.findall(r"(\w+):([\d.]+)", b["run_name"]))
    key = (int(args["transforms"]), int(args["controls"]), int(args["stretch"]))
    threads = int(args["threads"])
    threads_seen.add(threads)
    rows.setdefault(key, {})[threads] = b["per_transform"] * 1e6  # seconds to microseconds

many = max(threads_seen)
print()
print(f"Machine: {report['context'].get('num_cpus')} CPUs, load average at start "
      f"{', '.join(f'{x:.2f}' for x in report['context'].get('load_avg', []))}")
print()
print(f"| transforms | controls | stretch | µs/transform, 1 thread | µs/transform, {many} threads | speed-up |")
print("|---:|---:|---:|---:|---:|---:|")
for (transforms, controls, stretch), by_threads in sorted(rows.items()):
    one = by_threads.get(1)
    all_cores = by_threads.get(many) if many != 1 else None
    speedup = f"{one / all_cores:.2f}x" if one and all_cores else "-"
    fmt = lambda v: f"{v:.3f}" if v is not None else "-"
    print(f"| {transforms} | {controls} | {stretch} | {fmt(one)} | {fmt(all_cores)} | {speedup} |")
EOF
