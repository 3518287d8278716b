#!/usr/bin/env bash
# Configures and builds one preset (native or windows), showing the build's
# progress and every compiler message.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [ "$preset" = windows ]; then
    scripts/wine-prefix.sh
fi
