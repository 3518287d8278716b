#!/bin/sh
# Runs a Windows program under wine in the build's own quiet prefix.
# Usage: wine-run.sh PREFIX PROGRAM [ARGS...]
prefix="$1"
shift
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if command -v wine >/dev/null 2>&1; then
    exec wine "$@"
fi
exec /usr/lib/wine/wine64 "$@"
