#!/usr/bin/env bash
# Cross-builds the Windows edition into FOLDER (of the clone) against the
# cached static Qt (build-qt.sh), on Debian 13 (debian13.sh): everything, or
# only the targets named after the folder.
#
#   bash scripts/windows-build.sh FOLDER [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh" "$@"
build="$root/${1:?usage: windows-build.sh FOLDER [TARGET...]}"
shift
"$root/scripts/install-deps.sh" windows
qt="$("$root/scripts/build-qt.sh" windows)"
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
cmake --build "$build" --parallel "$(nproc)" ${1:+--target} "$@"
