#!/usr/bin/env bash
# Web benchmark: builds build-web-bench/ (the site, no tests), then, in
# headless Chromium under a phone's limits, measures it against the plain
# HTML of its main page (web_startup.mjs) and has Lighthouse score it
# (lighthouse.mjs, mobile). Prints the figures, their ratios and the goals.
#
#   bash bench/web.sh [runs]      (default 5 runs of each site on each line)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh" "$@"
bash "$root/scripts/web-build.sh" build-web-bench -DBUILD_TESTING=OFF >/dev/null
(cd "$root/bench" && npm ci --no-audit --no-fund --loglevel=error)
# WebKit's MiniBrowser, whose memory is measured too, needs an X display.
xvfb-run -a node "$root/bench/web_startup.mjs" "$root/build-web-bench/site" "${1:-5}"
node "$root/bench/lighthouse.mjs" "$root/build-web-bench/site"
