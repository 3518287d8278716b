#!/usr/bin/env bash
# Builds both presets and runs every test: the format check, the native tests
# with sanitizers, and the Windows tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
jobs="$(nproc)"
scripts/build.sh native
ctest --preset native -j "$jobs"
scripts/build.sh windows
ctest --preset windows -j "$jobs"
