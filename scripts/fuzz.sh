#!/usr/bin/env bash
# Fuzzes loading "Banking.dat" for as long as asked (seconds, default 30) on every
# core, and prints what libFuzzer found; fails on any finding. Extra arguments go
# to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
scripts/setup.sh
scripts/quiet-build.sh fuzz
work="$PWD/build/fuzz/run"
mkdir -p "$work/corpus" "$work/findings"
cp -n tests/fuzz/corpus/* "$work/corpus/"
cores="$(nproc)"
# Every process works in a folder of its own (the target sees to it), so every
# path given here is absolute.
status=0
"$PWD/build/fuzz/bin/teller_fuzz_load" -fork="$cores" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$@" "$work/corpus" >"$work/fuzz.log" 2>&1 || status=$?
grep -E "^#[0-9]+: cov" "$work/fuzz.log" | tail -1 || true
grep -E "^(==[0-9]+==ERROR|SUMMARY|INFO: exiting)" "$work/fuzz.log" || true
findings="$(find "$work/findings" -type f | wc -l)"
echo "fuzzing loading on $cores cores: $findings findings, exit $status (log: build/fuzz/run/fuzz.log)"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    exit 1
fi
