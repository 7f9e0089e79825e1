#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what a desktop
# will find in it: the file list, the dependencies worked out from the binary,
# and the desktop entry and metainfo as installed.
set -euo pipefail
build_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name '*.deb')

expected="-rwxr-xr-x root/root ./usr/bin/tarsilo
-rw-r--r-- root/root ./usr/share/applications/cz.tarsilo.priklady.desktop
-rw-r--r-- root/root ./usr/share/doc/tarsilo/LICENSE
-rw-r--r-- root/root ./usr/share/doc/tarsilo/THIRD-PARTY-NOTICES.md
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/cz.tarsilo.priklady.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/cz.tarsilo.priklady.svg
-rw-r--r-- root/root ./usr/share/metainfo/cz.tarsilo.priklady.metainfo.xml"
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort -k3)
diff -u <(echo "$expected") <(echo "$actual")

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
echo "package $(basename "$deb") checked"
