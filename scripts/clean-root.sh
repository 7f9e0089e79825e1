#!/usr/bin/env bash
# Prints the path of a tarball of a minimal Debian root of RELEASE
# (bookworm, trixie) with nothing but build-essential added: what a
# Debian build root holds before a package's Build-Depends go in. Made
# once with debootstrap from the machine's own Debian archive and cached
# outside the clone, keyed by the archive; deb.sh unpacks a fresh copy for
# every build, and autopkgtest one for every test run.
#
#   bash scripts/clean-root.sh RELEASE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/cache.sh"
source "$here/debootstrap.sh"
release="${1:?usage: clean-root.sh RELEASE}"
included=(build-essential)

sources="$("$here/debian-archive.sh" "$release")"
tag="$(printf '%s\n' "$sources" "${included[@]}" | sha256sum | cut -c1-10)"
tarball="$cache/debian-$release-minbase-$tag.tar"

lock_entry "$tarball"
if [[ ! -f "$tarball" ]]; then
    tree="$(mktemp -d "$cache/debian-$release-minbase.XXXXXX")"
    trap 'remove_tree "$tree"' EXIT
    bootstrap_root "$release" "$tree" "$sources" "${included[@]}"
    "$here/chroot-run.sh" "$tree" apt-get clean
    tar --numeric-owner -C "$tree" -cf "$tarball.part" .
    mv "$tarball.part" "$tarball"
fi
echo "$tarball"
