#!/usr/bin/env bash
# Builds Debian's own qtbase as a static Qt for one edition, "windows"
# (64-bit, MinGW-w64) or "web" (WebAssembly, emscripten), once, and prints
# its prefix.
#
# The build is cached outside the clone in a folder named by the whole
# Debian version of the source and a hash of the compiler's version and the
# options, so a security update or a changed option builds anew and a
# second run only prints the folder. An interrupted build resumes where it
# stopped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
edition="${1:?usage: build-qt.sh windows|web}"
cache="${TARSILO_CACHE:-/var/cache/tarsilo}"
source_dir="$("$root/scripts/qt-source.sh")"
host_cmake="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

# What the drill needs of Qt and nothing more: its pages use plain widgets,
# buttons, check boxes, radio buttons, labels and one plain-text editor, and
# draw recorded pictures. No network, database, XML, D-Bus, printing, most
# dialogs, graphics view, image formats beyond PNG or documents other than
# plain text. Item views and tab widgets stay: the native Windows style
# draws them.
options=(
    -release -static -optimize-size -gc-binaries
    -nomake examples -nomake tests
    -no-dbus -no-icu -no-glib
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-vulkan
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-movie
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-textbrowser -no-feature-syntaxhighlighter
    -no-feature-graphicsview -no-feature-mdiarea
    -no-feature-calendarwidget -no-feature-colordialog -no-feature-wizard -no-feature-errormessage
    -no-feature-progressdialog -no-feature-toolbox -no-feature-lcdnumber -no-feature-dial
    -no-feature-splashscreen -no-feature-commandlinkbutton -no-feature-keysequenceedit
    -no-feature-splitter
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
)
case "$edition" in
windows)
    toolchain="$root/cmake/mingw-w64-x86_64.cmake"
    compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n1)"
    # No OpenGL and no tablets (Debian's source has no wintab); in 6.4 the
    # DirectWrite font database comes only with Direct2D.
    options+=(-static-runtime -no-opengl -no-feature-tabletevent
              -no-feature-direct2d -no-feature-directwrite3)
    ;;
web)
    toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    source "$root/scripts/emscripten-env.sh"
    compiler="$(emcc --version | head -n1)"
    # One thread, as a page without cross-origin isolation has; OpenGL stays,
    # since the WebAssembly backing store draws with it.
    options+=(-platform wasm-emscripten -no-feature-thread)
    ;;
*)
    echo "unknown edition: $edition" >&2
    exit 2
    ;;
esac

version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
tag="$(printf '%s\n' "$source_dir" "$compiler" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-10)"
prefix="$cache/qt-$version-$edition-static-$tag"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

build="$prefix.build"
mkdir -p "$build"
cd "$build"
if [[ ! -f build.ninja ]]; then
    find . -mindepth 1 -delete
    "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" >&2
fi
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
cd /
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"
