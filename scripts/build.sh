#!/usr/bin/env bash
# Configures and builds the program, its tests and tools into build/, or into
# the folder named by the first argument with the CMake options that follow
# it. With --program first, only the program: a new folder is configured
# without the tests and tools, one that has them keeps them unbuilt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
options=(-DBUILD_TESTING=ON -DTARSILO_TOOLS=ON)
target=()
if [[ "${1:-}" == --program ]]; then
    shift
    target=(--target tarsilo)
    options=()
fi
folder="${1:-build}"
shift $(($# > 0))
if ((${#target[@]})) && [[ ! -f "$root/$folder/CMakeCache.txt" ]]; then
    options=(-DBUILD_TESTING=OFF -DTARSILO_TOOLS=OFF)
fi
cmake -S "$root" -B "$root/$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" "$@"
cmake --build "$root/$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${target[@]}"
