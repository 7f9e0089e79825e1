#!/usr/bin/env bash
# Packs a build folder (build/ unless one is named) as a Debian package for
# the release it was built on, into dist/, and prints its name.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" || { cat "$work/cpack.log" >&2; exit 1; }
mkdir -p "$root/dist"
for deb in "$work"/*.deb; do
    mv "$deb" "$root/dist/"
    echo "Debian package: $root/dist/$(basename "$deb")"
done
