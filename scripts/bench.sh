#!/usr/bin/env bash
# Measures the frame budget and prints it as a table, with the size and the
# imports of the shipped Teller.asi. Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/quiet-build.sh bench
scripts/quiet-build.sh windows
out="build/bench/frame_bench.json"
build/bench/bin/teller_bench --benchmark_repetitions=5 --benchmark_format=json \
    --benchmark_out="$out" --benchmark_out_format=json "$@" >/dev/null
python3 scripts/bench_table.py "$out" build/windows/bin/Teller.asi
