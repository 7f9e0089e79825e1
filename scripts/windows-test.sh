#!/usr/bin/env bash
# Runs the Windows build's tests (CTest, in the build folder given) under
# Wine, in a prefix of the build's own; windows.sh runs it on an X server.
set -euo pipefail
build="$1"
source "$(dirname "$0")/desktop-env.sh"
export WINEPREFIX="$build/wine"
make_wine_prefix
# One Wine server serves every test. Wine's own services start with the
# first program and outlive it: started here, they do not hold CTest's
# output open after a test has ended.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1
cd "$build"
ctest --output-on-failure
