#!/usr/bin/env bash
# Builds Teller.asi and plays it in the simulated game under wine.
# Arguments go to teller-sim (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh windows >/dev/null
exec cmake/wine-run.sh "$PWD/build/windows/wineprefix" build/windows/bin/teller-sim.exe "$@"
