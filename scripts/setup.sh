#!/usr/bin/env bash
# Installs what building and testing Teller needs on Debian; quick when all is
# there. Prints one line per step; apt's own output goes to build/setup.log,
# which a failure points to.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ clang clang-format libclang-rt-14-dev
    g++-mingw-w64-x86-64-posix wine64
    googletest libbenchmark-dev libcli11-dev
    zip unzip python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

mkdir -p build
log="build/setup.log"
: >"$log"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
step() {
    echo "setup: $1"
    shift
    if ! "$@" >>"$log" 2>&1; then
        echo "setup: failed: $*" >&2
        echo "setup: the whole output is in $log; its last lines:" >&2
        tail -n 15 "$log" >&2
        exit 1
    fi
}
step "updating the package lists" $sudo apt-get update
step "installing ${missing[*]}" env DEBIAN_FRONTEND=noninteractive \
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
echo "setup: done (details in $log)"
