#!/usr/bin/env bash
# Configures and builds the project (Release with debug info; installed under /usr, as the
# Debian packages install it).
#   scripts/build.sh                  into build/
#   scripts/build.sh FOLDER [ARGS]    into FOLDER, with extra cmake ARGS (e.g. -DHS_SANITIZERS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift $(( $# > 0 ? 1 : 0 ))
launcher=()
# A compiler cache, when the machine has one, makes rebuilds of other checkouts cheap.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)"
