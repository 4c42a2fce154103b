#!/usr/bin/env bash
# Sets up, builds the host and the curve-chain library in Release (build-release/) and runs
# the demo: every case of examples/ through gxhost, with tables on the terminal and pictures
# in out/demo/. Arguments go to tools/demo.py, e.g. a case name or --out DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup.sh

echo "building the host and the curve-chain library (build-release/) ..."
log=build-release-demo.log
if ! { cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build-release -j "$(nproc)" --target gxhost splineChain_2018; } >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "demo: the build failed (whole log in $log)" >&2
  exit 1
fi

python3 tools/demo.py \
  --gxhost build-release/host/gxhost \
  --library build-release/nodes/splineChain/splineChain_2018.so \
  "$@"
