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
"$root/scripts/install-deps.sh" windows
qt="$("$root/scripts/build-qt.sh" windows)"

build="$root/build-windows"
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
cmake --build "$build" --parallel "$(nproc)"

# The tests run under Wine on one private X server, which the end-to-end
# test shows its windows on.
source "$root/scripts/desktop-env.sh"
"${xvfb_run[@]}" bash "$root/scripts/windows-test.sh" "$build"

source "$build/product.env"
dist="$root/dist"
source "$root/scripts/stage.sh"
mkdir -p "$dist"
x86_64-w64-mingw32-strip -o "$stage/tarsilo.exe" "$build/tarsilo.exe"
zip_file="$dist/tarsilo-$VERSION-windows-x64.zip"
zip_stage "$zip_file"

setup="$dist/tarsilo-$VERSION-setup.exe"
makensis -NOCD -INPUTCHARSET UTF8 -V2 -DPRODUCT="$PRODUCT" -DAPP_ID="$APP_ID" -DVENDOR="$VENDOR" \
    -DVERSION="$VERSION" -DFILE_VERSION="$FILE_VERSION" -DEXE="$stage/tarsilo.exe" \
    -DLICENSE_FILE="$root/LICENSE" -DNOTICES_FILE="$root/THIRD-PARTY-NOTICES.md" \
    -DICON="$root/src/app/windows/tarsilo.ico" -DOUTFILE="$setup" \
    "$root/packaging/windows/installer.nsi"
"${xvfb_run[@]}" bash "$root/packaging/windows/test_installer.sh" "$setup" "$build/product.env" \
    "$build/start_suspended.exe"
bash "$root/scripts/checksum.sh" "$zip_file" "$setup"
echo "Windows edition: $zip_file, $setup"
