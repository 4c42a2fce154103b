#!/usr/bin/env bash
# Sets up, builds the host and both node libraries in Release (build-release/) and runs the
# demo: every case of examples/ through gxhost, with tables on the terminal and pictures (and,
# for the eyelid, meshes) in out/demo/. Arguments go to the demo package (tools/demo/), e.g. a
# case name (chain_wave, eyelid_blink) or --out DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup.sh

echo "building the host and the node libraries (build-release/) ..."
log=build-release-demo.log
if ! { cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build-release -j "$(nproc)" --target gxhost splineChain_2018 blinkShaper_2018; } >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "demo: the build failed (whole log in $log)" >&2
  exit 1
fi

PYTHONPATH=tools PYTHONDONTWRITEBYTECODE=1 python3 -m demo \
  --gxhost build-release/host/gxhost \
  --chain-library build-release/nodes/splineChain/splineChain_2018.so \
  --blink-library build-release/nodes/blinkShaper/blinkShaper_2018.so \
  "$@"
