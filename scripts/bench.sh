#!/usr/bin/env bash
# Measures the frame budget and prints it as a table, with the size and the
# imports of the shipped Teller.asi. Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/quiet-build.sh bench
scripts/quiet-build.sh windows
out="build/bench/frame_bench.json"
# Debian's Google Benchmark warns that the library was built as DEBUG; that is
# the library's own build, not Teller's frames (optimised, no sanitizers), so
# the warning is left out here and said in one line.
build/bench/bin/teller_bench --benchmark_repetitions=5 --benchmark_format=json \
    --benchmark_out="$out" --benchmark_out_format=json "$@" 2>&1 >/dev/null |
    grep -v "Library was built as DEBUG" >&2 || true
echo "(the benchmark library is Debian's debug build; the frames measured are optimised)"
python3 scripts/bench_table.py "$out" build/windows/bin/Teller.asi
