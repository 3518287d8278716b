#!/usr/bin/env bash
# Builds both presets and runs every test: the native tests with sanitizers, the
# Windows tests under wine, the format check, half a minute of fuzzing the save
# file's loading, and a short run of the frame benchmark.
# Prints one line per step with its time; everything the steps print goes to
# build/test.log, and a failed step names it with its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mkdir -p build
log="build/test.log"
: >"$log"
jobs="$(nproc)"
started="$SECONDS"

step() {
    local name="$1"
    shift
    local begin="$SECONDS"
    echo "=== $name: $*" >>"$log"
    if ! "$@" >>"$log" 2>&1; then
        echo "test: $name failed after $((SECONDS - begin)) s; its last lines (all of it in $log):" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
    echo "test: $name ($((SECONDS - begin)) s)"
}

step "native build" scripts/build.sh native
step "native tests" ctest --preset native -j "$jobs"
step "windows build" scripts/build.sh windows
step "windows tests under wine" ctest --preset windows -j "$jobs"
# After the builds, so that a syntax error is reported by the compiler.
step "format check" scripts/check-format.sh
step "fuzzing loading for 30 s" scripts/fuzz.sh 30
step "frame benchmark configure" cmake --preset bench
step "frame benchmark build" cmake --build --preset bench
step "frame benchmark, short run (scripts/bench.sh prints the table)" \
    build/bench/bin/teller_bench --benchmark_min_time=0.01
echo "test: all passed in $((SECONDS - started)) s (output in $log)"
