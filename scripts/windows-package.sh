#!/usr/bin/env bash
# Packs the Windows edition built in BUILD-FOLDER (windows.sh) into
# OUT-FOLDER: tarsilo-VERSION-windows-x64.zip, the one stripped tarsilo.exe
# with the licence and the notices, and tarsilo-VERSION-setup.exe, the
# per-user installer of the same files.
#
#   bash scripts/windows-package.sh BUILD-FOLDER OUT-FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:?usage: windows-package.sh BUILD-FOLDER OUT-FOLDER}")"
out="$(realpath -m "${2:?usage: windows-package.sh BUILD-FOLDER OUT-FOLDER}")"
source "$build/product.env"
source "$root/scripts/stage.sh"
mkdir -p "$out"
x86_64-w64-mingw32-strip -o "$stage/tarsilo.exe" "$build/tarsilo.exe"
zip_file="$out/tarsilo-$VERSION-windows-x64.zip"
zip_stage "$zip_file"

# The installer keeps each file's time: the stage's, dated by the commit
# (zip_stage).
setup="$out/tarsilo-$VERSION-setup.exe"
makensis -NOCD -INPUTCHARSET UTF8 -V2 -DPRODUCT="$PRODUCT" -DAPP_ID="$APP_ID" -DVENDOR="$VENDOR" \
    -DVERSION="$VERSION" -DFILE_VERSION="$FILE_VERSION" -DEXE="$stage/tarsilo.exe" \
    -DLICENSE_FILE="$stage/LICENSE.txt" -DNOTICES_FILE="$stage/THIRD-PARTY-NOTICES.txt" \
    -DICON="$root/src/app/windows/tarsilo.ico" -DOUTFILE="$setup" \
    "$root/packaging/windows/installer.nsi"
bash "$root/scripts/checksum.sh" "$zip_file" "$setup"
echo "Windows edition: $zip_file, $setup"
