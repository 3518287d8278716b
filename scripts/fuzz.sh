#!/usr/bin/env bash
# Fuzzes loading "Banking.dat" for as long as asked (seconds, default 30) and
# prints what libFuzzer found. Extra arguments go to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
scripts/setup.sh
scripts/quiet-build.sh fuzz
work="build/fuzz/run"
mkdir -p "$work/corpus" "$work/findings"
cp -n tests/fuzz/corpus/* "$work/corpus/"
cd "$work"
# The target writes Banking.dat into its working directory.
status=0
../bin/teller_fuzz_load -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=findings/ "$@" corpus >fuzz.log 2>&1 || status=$?
grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::new_units_added|==|loaded)" fuzz.log || true
findings="$(find findings -type f | wc -l)"
echo "fuzzing loading: $findings findings (log: $work/fuzz.log)"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    exit 1
fi
