#!/usr/bin/env bash
# Builds the web edition on Debian 13 (on another Debian, in a Debian 13
# root: debian13.sh), as root, and tests it:
# installs what is missing, builds a static Qt for WebAssembly from Debian's
# own source once (cached outside the clone, see build-qt.sh), cross-builds
# the program and its tests into build-web/, runs the suites that need no
# window under Node and the program itself in Debian's headless Chromium,
# and writes to dist/ the zip of the files that any web server can serve.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh" "$@"
build="$root/build-web"
bash "$root/scripts/web-build.sh" build-web
(cd "$build" && ctest --output-on-failure)

source "$build/product.env"
dist="$root/dist"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
mkdir -p "$dist"
cp "$build"/{index.html,qtloader.js,loader.js,tarsilo.js,tarsilo.wasm} "$stage/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$root/THIRD-PARTY-NOTICES.md" "$stage/THIRD-PARTY-NOTICES.txt"
zip_file="$dist/tarsilo-$VERSION-web.zip"
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" ./*)
echo "Web edition: $zip_file"
