#!/usr/bin/env bash
# Checks what a desktop will find in the Debian package (scripts/deb.sh):
# the file list, the dependencies worked out from the binary, the desktop
# entry and metainfo as installed, and the manual pages.
#
#   bash tests/check_package.sh DEB
set -euo pipefail
deb=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="-rwxr-xr-x root/root ./usr/bin/tarsilo
-rw-r--r-- root/root ./usr/share/applications/cz.tarsilo.priklady.desktop
-rw-r--r-- root/root ./usr/share/doc/tarsilo/THIRD-PARTY-NOTICES.md.gz
-rw-r--r-- root/root ./usr/share/doc/tarsilo/changelog.Debian.gz
-rw-r--r-- root/root ./usr/share/doc/tarsilo/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/cz.tarsilo.priklady.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/cz.tarsilo.priklady.svg
-rw-r--r-- root/root ./usr/share/man/cs/man1/tarsilo.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/tarsilo.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/cz.tarsilo.priklady.metainfo.xml"
# The lintian override (debian/rules) on the releases whose lintian checks
# AppStream.
if [[ "$(. /etc/os-release && echo "$VERSION_ID")" != 12 ]]; then
    expected+="
-rw-r--r-- root/root ./usr/share/lintian/overrides/tarsilo"
fi
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort -k3)
diff -u <(LC_ALL=C sort -k3 <<<"$expected") <(echo "$actual")

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-freefont-ttf; do
    grep -qw "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
# The pictures are replayed by Qt's core painting; no SVG renderer is needed.
if grep -qw libqt6svg6 <<<"$depends"; then
    echo "Depends names libqt6svg6: $depends"
    exit 1
fi

dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/cz.tarsilo.priklady.desktop"
desktop-file-validate "$entry"
# Startup notification is asked for from Debian 13 on, whose desktop hands
# the program an activation token; Debian 12's would leave it "starting".
release="$(. /etc/os-release && echo "${VERSION_ID%%.*}")"
startup_notify=false
((release >= 13)) && startup_notify=true
grep -qx "StartupNotify=$startup_notify" "$entry" ||
    { echo "the desktop entry of a Debian $release package lacks StartupNotify=$startup_notify"; exit 1; }
# AppStream 1.0 asks for a link to the project's homepage
# (url-homepage-missing), and this project has no web site: that one hint is
# lowered to pedantic; validators before 1.0 do not know it. Any warning or
# error fails; informations are shown.
lowered=()
appstream_version="$(appstreamcli --version | awk '{ print $NF }')"
if dpkg --compare-versions "$appstream_version" ge 1.0; then
    lowered=(--override=url-homepage-missing=pedantic)
fi
appstreamcli validate-tree --no-net --explain "${lowered[@]}" "$work/root"

# The software centre lists the package's own version, and the manual pages
# render without a warning, each saying in its language what the metainfo
# says.
metainfo="$work/root/usr/share/metainfo/cz.tarsilo.priklady.metainfo.xml"
upstream_version="$(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')"
grep -q "<release version=\"$upstream_version\" date=\"[0-9-]*\">" "$metainfo" ||
    { echo "the metainfo has no release $upstream_version"; exit 1; }
for page in man/man1/tarsilo.1.gz:en man/cs/man1/tarsilo.1.gz:cs; do
    file="$work/root/usr/share/${page%:*}" language="${page#*:}"
    if [[ "$language" == en ]]; then
        summary="$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")"
    else
        summary="$(sed -n "s|^ *<summary xml:lang=\"$language\">\(.*\)</summary>\$|\1|p" "$metainfo")"
    fi
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || { echo "$page: $warnings"; exit 1; }
    LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$file" 2>/dev/null | grep -qF "tarsilo - $summary" ||
        { echo "$page does not name the program as the metainfo does: $summary"; exit 1; }
done
echo "package $(basename "$deb") checked"
