#!/usr/bin/env bash
# Fuzzes loading "Banking.dat" for as long as asked (seconds, default 30) and
# prints what libFuzzer found. Extra arguments go to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
work="build/fuzz/run"
mkdir -p "$work/corpus" "$work/findings"
cp -n tests/fuzz/corpus/* "$work/corpus/"
cd "$work"
# The target writes Banking.dat into its working directory.
../bin/teller_fuzz_load -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=findings/ "$@" corpus 2>&1 | tee fuzz.log | grep -E "^(#[0-9]+ +DONE|stat::|==|loaded)" || true
if ls findings/* >/dev/null 2>&1; then
    echo "findings: $(ls findings | wc -l) (in $work/findings)"
    exit 1
fi
echo "findings: 0"
