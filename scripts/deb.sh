#!/usr/bin/env bash
# Builds the Debian source package and the binary package for a Debian
# release (the machine's unless one is named) with dpkg-buildpackage, in a
# clean root of that release (clean-root.sh: a fresh minimal root, with the
# package's Build-Depends installed by apt), from an upstream tarball
# (source-tarball.sh; made from the commit checked out unless one is given).
# Checks them there with that release's lintian and tests/check_package.sh,
# runs its autopkgtest in another clean root, and puts the tarball, the
# source package and the .deb into dist/.
#
#   bash scripts/deb.sh [--again] [--release RELEASE] [TARBALL]
#
# With --again, it builds a second time in another fresh root and folder,
# without the tests (DEB_BUILD_OPTIONS=nocheck), in another time zone and
# umask, and fails unless the two .debs are the same bytes. (A clean root
# has no locale but C.UTF-8 to vary.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/cache.sh"
# Other builds share the machine.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=6}"

# In the clean root: unpacks the tarball in WORK into WORK/tarsilo-VERSION,
# adds the changelog entry that makes the package this release's, installs
# the Build-Depends and builds.
build_here() {
    local work="$1" source release codename version maintainer date
    tar -xzf "$work"/*.orig.tar.gz -C "$work"
    source="$(find "$work" -mindepth 1 -maxdepth 1 -type d)"
    release="$(. /etc/os-release && echo "$VERSION_ID")"
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    version="$(cd "$source" && dpkg-parsechangelog -S Version)+deb$release"
    maintainer="$(sed -n 's/^Maintainer: //p' "$source/debian/control")"
    # Dated by the commit (the time git archive gave every file), so that
    # every build of one commit gets the same SOURCE_DATE_EPOCH.
    date="$(LC_ALL=C date -u -R -d "@$(stat -c %Y "$source/debian/changelog")")"
    { printf 'tarsilo (%s) %s; urgency=medium\n\n  * Built for Debian %s.\n\n -- %s  %s\n\n' \
          "$version" "$codename" "$release" "$maintainer" "$date"
      cat "$source/debian/changelog"; } >"$work/changelog"
    mv "$work/changelog" "$source/debian/changelog"
    apt_get update
    apt_get build-dep "$source"
    (cd "$source" && dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
        { tail -n 100 "$work/build.log" >&2; echo "dpkg-buildpackage failed" >&2; return 1; }
}
# The root's apt downloads as root: its sandbox user cannot reach the
# folders of a root unpacked from a tarball, and says so at every download.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -qq -y --no-install-recommends -o APT::Sandbox::User=root "$@" >/dev/null
}

# In the clean root, after the build: the release's own checkers.
check_here() {
    local work="$1"
    apt_get install lintian desktop-file-utils appstream man-db
    lintian --pedantic --fail-on error,warning,pedantic "$work"/*.changes
    bash "$root/tests/check_package.sh" "$work"/tarsilo_*.deb
}

# In another clean root, where only the package and its tests' Depends are
# installed: the package's own tests (debian/tests), by that release's
# autopkgtest on the root itself, which is thrown away after.
autopkgtest_here() {
    local work="$1"
    apt_get update
    apt_get install autopkgtest
    autopkgtest "$work"/tarsilo_*.deb "$work"/*.dsc -- null
}

# Inside, the build's settings come as TARSILO_ variables, the only ones
# that chroot-run.sh hands in besides SOURCE_DATE_EPOCH.
if [[ "${1:-}" == --inside ]]; then
    shift
    export DEB_BUILD_OPTIONS="$TARSILO_DEB_BUILD_OPTIONS"
    [[ -z "${TARSILO_TZ:-}" ]] || export TZ="$TARSILO_TZ"
    for step in "$@"; do
        "$step" "$TARSILO_WORK"
    done
    exit 0
fi

again=false
release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --again) again=true; shift ;;
    --release) release="$2"; shift 2 ;;
    *) echo "deb.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
tarball="$(realpath "${1:-$("$root/scripts/source-tarball.sh" "$root/dist")}")"
root_tarball="$("$root/scripts/clean-root.sh" "$release")"

trees=() works=()
trap 'for tree in "${trees[@]}"; do remove_tree "$tree"; done; rm -rf "${works[@]}"' EXIT
# Runs the steps named in a fresh clean root, on the folder WORK, which
# holds the tarball and gets what is built.
in_clean_root() {
    local work="$1" tree
    shift
    tree="$(mktemp -d "$cache/build-root.XXXXXX")"
    trees+=("$tree")
    tar --numeric-owner -xf "$root_tarball" -C "$tree"
    cp "$tarball" "$work/"
    TARSILO_WORK="$work" TARSILO_DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS" \
        "$root/scripts/chroot-run.sh" "$tree" bash "$root/scripts/deb.sh" --inside "$@"
}

work="$(mktemp -d)"
works+=("$work")
in_clean_root "$work" build_here check_here
in_clean_root "$work" autopkgtest_here
deb="$(find "$work" -maxdepth 1 -name 'tarsilo_*.deb')"

if $again; then
    second="$(mktemp -d)"
    works+=("$second")
    # A time zone that needs no tzdata, which a clean root lacks.
    (umask 0002 && TARSILO_TZ=JST-9 DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS nocheck" \
        in_clean_root "$second" build_here)
    if ! cmp "$deb" "$second/$(basename "$deb")"; then
        echo "the second build of $(basename "$deb") differs" >&2
        exit 1
    fi
    echo "a second build of $(basename "$deb") is the same bytes"
fi

mkdir -p "$root/dist"
[[ "$tarball" -ef "$root/dist/$(basename "$tarball")" ]] || cp "$tarball" "$root/dist/"
published=("$root/dist/$(basename "$tarball")")
for artefact in "$deb" "$work"/*.dsc "$work"/*.debian.tar.xz; do
    cp "$artefact" "$root/dist/"
    published+=("$root/dist/$(basename "$artefact")")
done
bash "$root/scripts/checksum.sh" "${published[@]}"
echo "Debian package: $root/dist/$(basename "$deb")"
