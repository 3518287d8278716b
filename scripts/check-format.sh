#!/usr/bin/env bash
# Fails when any C++ source differs from what .clang-format asks for, and says
# the command that formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
sources=()
while IFS= read -r file; do
    sources+=("$file")
done < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "format check: the files above are not formatted as .clang-format asks; to fix them:" >&2
    echo "  git ls-files -co --exclude-standard '*.cpp' '*.h' | xargs clang-format -i" >&2
    exit 1
fi
