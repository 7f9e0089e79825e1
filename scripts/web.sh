#!/usr/bin/env bash
# Builds the web edition on Debian 13 (on another Debian, in a Debian 13
# root: debian13.sh), as root, and tests it: installs what is missing,
# cross-builds the core and its suites into build-web/, writes the site, runs
# the core's suites under Node and the page in Debian's headless Chromium,
# and writes to dist/ the zip of the files that any web server can serve,
# and the same files as a SCORM 1.2 package for a course platform
# (web-package.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/source-date.sh"
source "$root/scripts/debian13.sh" "$@"
build="$root/build-web"
bash "$root/scripts/web-build.sh" build-web
(cd "$build" && ctest --output-on-failure)

bash "$root/scripts/web-package.sh" "$build" "$root/dist"
