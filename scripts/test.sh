#!/usr/bin/env bash
# Builds both presets and runs every test: the format check, the native tests
# with sanitizers, the Windows tests under wine, half a minute of fuzzing the
# save file's loading, and a short run of the frame benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
jobs="$(nproc)"
scripts/build.sh native
ctest --preset native -j "$jobs"
scripts/build.sh windows
ctest --preset windows -j "$jobs"
scripts/fuzz.sh 30
cmake --preset bench >/dev/null
cmake --build --preset bench
build/bench/bin/teller_bench --benchmark_min_time=0.01 >/dev/null
echo "frame benchmark: runs (scripts/bench.sh prints the table)"
