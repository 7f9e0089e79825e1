#!/usr/bin/env bash
# Prints the folder of a Debian 13 (trixie) root that holds every package
# the three editions need (install-deps.sh windows web), made once with
# debootstrap from the machine's own Debian archive and cached outside the
# clone: keyed by the archive and the package list, resumed when a run was
# interrupted, and made by one run at a time.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/cache.sh"
source "$here/debootstrap.sh"
release=trixie

sources="$("$here/debian-archive.sh" "$release")"
packages="$(bash "$here/install-deps.sh" --list windows web)"
tag="$(printf '%s\n' "$sources" "$packages" | sha256sum | cut -c1-10)"
target="$cache/debian-$release-$tag"

lock_entry "$target"
if [[ -f "$target/.complete" ]]; then
    echo "$target"
    exit 0
fi

if [[ ! -f "$target/.debootstrapped" ]]; then
    remove_tree "$target"
    bootstrap_root "$release" "$target" "$sources"
    touch "$target/.debootstrapped"
fi
# An interrupted run left dpkg half-way: it finishes first.
"$here/chroot-run.sh" "$target" dpkg --configure -a >&2
"$here/chroot-run.sh" "$target" bash "$here/install-deps.sh" windows web >&2
"$here/chroot-run.sh" "$target" apt-get clean
touch "$target/.complete"
echo "$target"
