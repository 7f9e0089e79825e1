#!/usr/bin/env bash
# Configures and builds the program and its tests into build/, or into the
# folder named by the first argument with the CMake options that follow it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-build}"
shift $(($# > 0))
cmake -S "$root" -B "$root/$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$root/$folder" -j "$(nproc)"
