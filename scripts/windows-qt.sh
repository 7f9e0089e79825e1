#!/usr/bin/env bash
# Builds Debian's own qtbase as a static Qt for 64-bit Windows (MinGW-w64)
# once, and prints its prefix. The build is cached outside the clone in a
# folder named by the Qt version and the configure options, so a second run
# only prints the folder.
#
# The source comes from Debian with `apt-get source`, through a private
# source list derived from the machine's own Debian entries: the system's apt
# configuration is left as it is, and apt checks the signatures as usual.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${TARSILO_CACHE:-/var/cache/tarsilo}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

# What the drill needs of Qt, and nothing it doesn't: no OpenGL, D-Bus, SQL,
# network, printing, XML or tablets (Debian's source has no wintab).
options=(
    -release -static -static-runtime -optimize-size -gc-binaries
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent -no-feature-vulkan
    -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
)

host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
tag="$(printf '%s\n' "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-10)"
prefix="$cache/qt-${host_version%%+*}-mingw-w64-static-$tag"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tarsilo-qt.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# A deb-src copy of every Debian entry of the machine, in a list of our own.
mkdir -p "$work/apt/parts" "$work/apt/lists/partial"
for f in /etc/apt/sources.list.d/*.sources; do
    grep -q 'debian' "$f" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" > "$work/apt/parts/$(basename "$f")"
done
if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        > "$work/apt/parts/from-sources-list.list" || true
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_private[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_private[@]}" source -qq "qt6-base=$host_version" >&2)
source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"

mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
touch "$prefix/.complete"
echo "$prefix"
