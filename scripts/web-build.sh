#!/usr/bin/env bash
# Builds the web edition into the folder named by the first argument (below
# the project's root), with the CMake options that follow: installs what is
# missing, cross-builds the core with Debian's emscripten into its
# WebAssembly module, writes the site (FOLDER/site), and installs the
# browser tests' npm packages. On Debian 13 (debian13.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh" "$@"
build="$root/${1:?usage: web-build.sh FOLDER [CMake options]}"
shift
"$root/scripts/install-deps.sh" web
source "$root/scripts/emscripten-env.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "$@"
cmake --build "$build" --parallel "$(nproc)"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
