#!/usr/bin/env bash
# Builds the program and its tests into the folder named by the first
# argument (build/ unless one is given), with the CMake options that follow,
# and runs every suite there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-build}"
"$root/scripts/build.sh" "$@"
cd "$root/$folder"
ctest --output-on-failure
