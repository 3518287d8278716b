#!/usr/bin/env bash
# Builds Teller.asi and plays it in the simulated game under wine.
# Arguments go to teller-sim (try --help). A build error is printed as the
# compiler gave it, and nothing is played.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/quiet-build.sh windows teller-sim # and what it plays: Teller.asi, the simulated hook
scripts/wine-prefix.sh
export TELLER_SIM_COMMAND="scripts/play.sh"
exec cmake/wine-run.sh "$PWD/build/windows/wineprefix" build/windows/bin/teller-sim.exe "$@"
