#!/usr/bin/env bash
# Configures and builds both trees: build/host (portable core, tools, host tests, fuzzers with clang)
# and build/win (the Windows program and its tests, MinGW-w64). Idempotent and incremental.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${KORVEL_JOBS:-$(nproc)}
# ccache, when the machine has it, lets several checkouts of the tree share their compiled objects.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$repo")}
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ ! -f "$repo/build/host/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$repo/build/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
fi
cmake --build "$repo/build/host" -j "$jobs"

if [ ! -f "$repo/build/win/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$repo/build/win" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-i686.cmake" \
    -DHOST_TOOLS_DIR="$repo/build/host/tools" "${launcher[@]}" >/dev/null
fi
cmake --build "$repo/build/win" -j "$jobs"
