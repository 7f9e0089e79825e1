#!/usr/bin/env bash
# Prints the folder of a Debian 13 (trixie) root that holds every package
# the three editions need (install-deps.sh windows web), made once with
# debootstrap from the machine's own Debian archive and cached outside the
# clone: keyed by the archive and the package list, resumed when a run was
# interrupted, and made by one run at a time.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/cache.sh"
release=trixie

host_release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
# The machine's Debian entries with its release's name replaced: the same
# mirror's main, updates and security suites.
sources="$("$here/debian-archive.sh" | awk -v from="$host_release" -v to="$release" '{ sub("^" from, to, $2); print }')"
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
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 install -y -qq debootstrap >&2
    mirror="$(awk -v suite="$release" '$2 == suite { print $1; exit }' <<<"$sources")"
    [[ -n "$mirror" ]] || { echo "the machine's Debian archive has no $release" >&2; exit 1; }
    echo "Making a Debian $release root in $target" >&2
    # debootstrap mounts /proc and /sys in the root while it works: in a
    # mount namespace of its own, they go when it ends, however it ends.
    unshare --mount --propagation private debootstrap --variant=minbase "$release" "$target" "$mirror" >&2
    awk '{ print "deb", $0 }' <<<"$sources" > "$target/etc/apt/sources.list"
    # Whether the machine's apt checks its archive's dates (a frozen mirror
    # is older than they allow) holds for the same archive in the root.
    apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' \
        > "$target/etc/apt/apt.conf.d/50machine-archive" || true
    # dpkg's sync after every file it unpacks guards against a crash of the
    # machine itself, after which this root is better made anew (delete its
    # folder); without it the packages install much faster.
    echo force-unsafe-io > "$target/etc/dpkg/dpkg.cfg.d/unsafe-io"
    touch "$target/.debootstrapped"
fi
# An interrupted run left dpkg half-way: it finishes first.
"$here/chroot-run.sh" "$target" dpkg --configure -a >&2
"$here/chroot-run.sh" "$target" bash "$here/install-deps.sh" windows web >&2
"$here/chroot-run.sh" "$target" apt-get clean
touch "$target/.complete"
echo "$target"
