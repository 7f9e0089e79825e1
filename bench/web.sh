#!/usr/bin/env bash
# Web start-up benchmark: builds build-web-bench/ with the first-paint probe
# (the program and a one-label Qt program, same Qt, build type and flags),
# then measures both in headless Chromium (web_startup.mjs) and prints the
# download sizes, the medians and their ratio.
#
#   bash bench/web.sh [runs]      (default 15 runs of each program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" web
qt="$("$root/scripts/build-qt.sh" web)"
source "$root/scripts/emscripten-env.sh"
build="$root/build-web-bench"
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DTARSILO_TOOLS=OFF \
    -DBUILD_TESTING=OFF -DTARSILO_STARTUP_PROBE=ON \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
(cd "$root/tests/web" && npm ci --no-audit --no-fund --silent)
node "$root/bench/web_startup.mjs" "$build" "${1:-15}"
