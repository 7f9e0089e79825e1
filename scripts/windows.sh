#!/usr/bin/env bash
# Builds the Windows edition on Debian 13 (on another Debian, in a Debian 13
# root: debian13.sh), as root, and tests it under Wine: installs what is
# missing, builds a static Qt for Windows from Debian's own source once
# (cached outside the clone, see build-qt.sh),
# cross-builds the program and its tests into build-windows/, runs the tests
# under Wine, and writes to dist/ the zip of the one tarsilo.exe with its
# licence and notices, and the per-user installer, which it tests too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/source-date.sh"
source "$root/scripts/debian13.sh" "$@"
build="$root/build-windows"
bash "$root/scripts/windows-build.sh" build-windows

# The tests run under Wine on one private X server, which the end-to-end
# test shows its windows on.
source "$root/scripts/desktop-env.sh"
"${xvfb_run[@]}" bash "$root/scripts/windows-test.sh" "$build"

source "$build/product.env"
bash "$root/scripts/windows-package.sh" "$build" "$root/dist"
setup="$root/dist/tarsilo-$VERSION-setup.exe"
"${xvfb_run[@]}" bash "$root/packaging/windows/test_installer.sh" "$setup" "$build/product.env" \
    "$build/start_suspended.exe"
