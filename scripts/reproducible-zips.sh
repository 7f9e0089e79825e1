#!/usr/bin/env bash
# Builds the web or the Windows edition (EDITION) a second time, later and
# in another folder (build-EDITION-again), packs it under another umask and
# time zone, and fails unless its zips and installer are the same bytes as
# those in dist/. On Debian 13 (debian13.sh), where they are built.
#
#   bash scripts/reproducible-zips.sh web|windows
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/source-date.sh"
source "$root/scripts/debian13.sh" "$@"
edition="${1:?usage: reproducible-zips.sh web|windows}"
again="build-$edition-again"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
rm -rf "${root:?}/$again"
case "$edition" in
web)
    bash "$root/scripts/web-build.sh" "$again" >/dev/null
    packer=web-package.sh
    ;;
windows)
    bash "$root/scripts/windows-build.sh" "$again" tarsilo >/dev/null
    packer=windows-package.sh
    ;;
*)
    echo "unknown edition: $edition" >&2
    exit 2
    ;;
esac
(
    umask 0002
    export TZ=JST-9
    bash "$root/scripts/$packer" "$root/$again" "$out"
) >/dev/null
status=0 compared=0
for artefact in "$out"/*.zip "$out"/*.exe; do
    [[ -e "$artefact" ]] || continue
    name="$(basename "$artefact")"
    compared=$((compared + 1))
    if cmp "$artefact" "$root/dist/$name"; then
        echo "$name built and packed again: the same bytes"
    else
        status=1
    fi
done
((compared)) || { echo "the second build packed nothing" >&2; exit 1; }
exit "$status"
