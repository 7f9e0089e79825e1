#!/usr/bin/env bash
# Builds the web edition on Debian 13 (on another Debian, in a Debian 13
# root: debian13.sh), as root, and tests it: installs what is missing,
# cross-builds the core and its suites into build-web/, writes the site, runs
# the core's suites under Node and the page in Debian's headless Chromium,
# and writes to dist/ the zip of the files that any web server can serve,
# and the same files as a SCORM 1.2 package for a course platform.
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
cp "$build"/site/* "$stage/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$root/THIRD-PARTY-NOTICES.md" "$stage/THIRD-PARTY-NOTICES.txt"
zip_file="$dist/tarsilo-$VERSION-web.zip"
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" ./*)
echo "Web edition: $zip_file"

# The same files as an activity for a course platform (SCORM 1.2).
node "$root/src/web/scorm_manifest.mjs" "$stage" "$VERSION" > "$stage/imsmanifest.xml"
scorm_file="$dist/tarsilo-$VERSION-scorm.zip"
rm -f "$scorm_file"
(cd "$stage" && zip -q -X "$scorm_file" ./*)
echo "SCORM package: $scorm_file"
