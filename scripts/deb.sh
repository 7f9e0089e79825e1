#!/usr/bin/env bash
# Builds the Debian source package and the binary package from an upstream
# tarball (source-tarball.sh; made from the commit checked out unless one is
# named) with dpkg-buildpackage, for the Debian release this runs on, checks
# them with lintian and tests/check_package.sh, and puts the tarball, the
# source package and the .deb into dist/.
#
#   bash scripts/deb.sh [TARBALL]
#
# With --again, it builds a second time, in another folder, without the
# tests (DEB_BUILD_OPTIONS=nocheck), in another time zone, locale and
# umask, and fails unless the two .debs are the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
again=false
if [[ "${1:-}" == --again ]]; then
    again=true
    shift
fi
tarball="${1:-$("$root/scripts/source-tarball.sh" "$root/dist")}"
tarball="$(realpath "$tarball")"
dist="$root/dist"
# Other builds share the machine.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=6}"

# Unpacks the tarball into the folder named, adds the changelog entry that
# makes the package this release's, and builds there.
build_in() {
    local work="$1" source release codename version maintainer date
    cp "$tarball" "$work/"
    tar -xzf "$tarball" -C "$work"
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
    (cd "$source" && dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
        { tail -n 100 "$work/build.log" >&2; echo "dpkg-buildpackage failed" >&2; return 1; }
}

work="$(mktemp -d)"
second="$(mktemp -d)"
trap 'rm -rf "$work" "$second"' EXIT
build_in "$work"
deb="$(find "$work" -maxdepth 1 -name 'tarsilo_*.deb')"
lintian --pedantic --fail-on error,warning,info,pedantic "$work"/*.changes
bash "$root/tests/check_package.sh" "$deb"

if $again; then
    (umask 0002 && TZ=Asia/Tokyo LC_ALL=cs_CZ.UTF-8 DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS nocheck" \
        build_in "$second")
    if ! cmp "$deb" "$second/$(basename "$deb")"; then
        echo "the second build of $(basename "$deb") differs" >&2
        exit 1
    fi
    echo "a second build of $(basename "$deb") is the same bytes"
fi

mkdir -p "$dist"
cp "$deb" "$work"/*.dsc "$work"/*.debian.tar.xz "$dist/"
[[ "$tarball" -ef "$dist/$(basename "$tarball")" ]] || cp "$tarball" "$dist/"
echo "Debian package: $dist/$(basename "$deb")"
