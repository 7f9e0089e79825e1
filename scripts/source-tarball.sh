#!/usr/bin/env bash
# Writes the upstream source tarball of the commit checked out (or of the
# commit named), tarsilo_VERSION.orig.tar.gz, into OUT-FOLDER (dist/ unless
# one is named), and prints its path. git archive dates every file by the
# commit, so the same commit gives the same bytes.
#
#   bash scripts/source-tarball.sh [OUT-FOLDER [COMMIT]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/dist}")"
commit="${2:-HEAD}"
version="$(git -C "$root" show "$commit:debian/changelog" | sed -n '1s/^[^ ]* (\([^-)]*\).*/\1/p')"
mkdir -p "$out"
tarball="$out/tarsilo_$version.orig.tar.gz"
git -C "$root" archive --format=tar.gz --prefix="tarsilo-$version/" -o "$tarball" "$commit"
echo "$tarball"
