#!/usr/bin/env bash
# Configures and builds a preset (optionally one target) quietly: nothing is
# printed when all goes well, the whole output when something fails.
# Usage: scripts/quiet-build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
target=()
if [ $# -gt 1 ]; then
    target=(--target "$2")
fi
log="$(mktemp)"
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" "${target[@]}"; } >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    exit 1
fi
rm -f "$log"
