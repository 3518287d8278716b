#!/usr/bin/env bash
# Configures and builds one preset (native or windows).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [ "$preset" = windows ]; then
    # Make wine's prefix once, before tests start in parallel.
    prefix="build/windows/wineprefix"
    if [ ! -f "$prefix/system.reg" ]; then
        echo "Preparing wine in $prefix (once)"
        cmake/wine-run.sh "$PWD/$prefix" wineboot -i >/dev/null 2>&1 || true
    fi
fi
