#!/usr/bin/env bash
# A long session with hot reloads, printing resident memory and the game objects
# the plug-in holds at checkpoints: natively (optimised and without sanitizers,
# so that the memory is the program's own) and as Teller.asi under wine.
# Usage: scripts/soak.sh [FRAMES [RELOADS [SEED]]]   (defaults 1000000 100 1)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-1000000}"
reloads="${2:-100}"
seed="${3:-1}"
scripts/setup.sh
scripts/quiet-build.sh bench teller-soak
echo "== native, optimised, no sanitizers ($(uname -srm))"
build/bench/bin/teller-soak "$frames" "$reloads" "$seed"
scripts/quiet-build.sh windows
echo "== windows: Teller.asi under $(cmake/wine-run.sh "$PWD/build/windows/wineprefix" --version 2>/dev/null || echo wine)"
cmake/wine-run.sh "$PWD/build/windows/wineprefix" build/windows/bin/teller-soak.exe \
    "$frames" "$reloads" "$seed"
