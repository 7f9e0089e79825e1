#!/usr/bin/env bash
# Packs the web and the Windows edition again from their builds (build-web/,
# build-windows/) into another folder, later, under another umask and time
# zone, and fails unless every zip and the installer are the same bytes as
# those in dist/. On Debian 13 (debian13.sh), where they are packed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/source-date.sh"
source "$root/scripts/debian13.sh" "$@"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(
    umask 0002
    export TZ=JST-9
    bash "$root/scripts/web-package.sh" "$root/build-web" "$out"
    bash "$root/scripts/windows-package.sh" "$root/build-windows" "$out"
) >/dev/null
status=0
for artefact in "$out"/*.zip "$out"/*.exe; do
    name="$(basename "$artefact")"
    if cmp "$artefact" "$root/dist/$name"; then
        echo "$name packed again: the same bytes"
    else
        status=1
    fi
done
exit "$status"
