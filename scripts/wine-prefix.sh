#!/usr/bin/env bash
# Makes the windows build's private wine prefix once, before tests or teller-sim
# start wine (in parallel, they would each try to make it).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="build/windows/wineprefix"
if [ ! -f "$prefix/system.reg" ]; then
    echo "Preparing wine in $prefix (once)"
    cmake/wine-run.sh "$PWD/$prefix" wineboot -i >/dev/null 2>&1 || true
fi
