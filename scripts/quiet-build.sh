#!/usr/bin/env bash
# Configures and builds a preset (optionally one target) quietly: nothing is
# printed when all goes well; when something fails, the compiler's own lines
# (from the first failed step on, or the whole output if no step is named).
# Usage: scripts/quiet-build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
target=()
if [ $# -gt 1 ]; then
    target=(--target "$2")
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" "${target[@]}"; } >"$log" 2>&1; then
    if grep -q "^FAILED: " "$log"; then
        sed -n '/^FAILED: /,$p' "$log" >&2
    else
        cat "$log" >&2
    fi
    echo "build of preset $preset failed" >&2
    exit 1
fi
