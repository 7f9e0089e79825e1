#!/usr/bin/env bash
# Web start-up benchmark: builds build-web-bench/ with the first-paint probe
# (the program and a one-label Qt program, same Qt, build type and flags),
# then measures both in headless Chromium (web_startup.mjs) and prints the
# download sizes, the medians and their ratio.
#
#   bash bench/web.sh [runs]      (default 15 runs of each program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh" "$@"
bash "$root/scripts/web-build.sh" build-web-bench -DBUILD_TESTING=OFF -DTARSILO_STARTUP_PROBE=ON >/dev/null
node "$root/bench/web_startup.mjs" "$root/build-web-bench" "${1:-15}"
