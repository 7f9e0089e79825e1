#!/usr/bin/env bash
# Builds Debian's own qtbase as a static Qt for the Windows edition
# ("windows": 64-bit, MinGW-w64), once, and prints its prefix.
#
# The build is cached outside the clone in a folder named by the whole
# Debian version of the source and a hash of the compiler's version and the
# options, so a security update or a changed option builds anew and a
# second run only prints the folder. An interrupted build resumes where it
# stopped; a run that meets another building the same Qt waits for it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
edition="${1:?usage: build-qt.sh windows}"
source "$here/cache.sh"
source "$here/qt-options.sh" "$edition"
source_dir="$("$here/qt-source.sh")"

version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
tag="$(printf '%s\n' "$source_dir" "$qt_compiler" "${qt_options[@]}" | cat - "$qt_toolchain" "$qt_unity_gui" \
    | sha256sum | cut -c1-10)"
prefix="$cache/qt-$version-$edition-static-$tag"
lock_entry "$prefix"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi
# The built Qt names its tool-chain file for good: one of the clone's own is
# copied into the cache entry, since the clone that builds it may go.
if [[ "$qt_toolchain" == "$(dirname "$here")"/* ]]; then
    mkdir -p "$prefix"
    cp "$qt_toolchain" "$prefix/toolchain.cmake"
    qt_toolchain="$prefix/toolchain.cmake"
fi

build="$prefix.build"
mkdir -p "$build"
cd "$build"
if [[ ! -f build.ninja ]]; then
    find . -mindepth 1 -delete
    # A resumed build may run CMake again, when the clone has gone.
    cp "$qt_unity_gui" unity-gui.cmake
    qt_unity_gui="$build/unity-gui.cmake"
    qt_configure "$source_dir" "$prefix" "${qt_options[@]}" >&2
fi
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
cd /
remove_tree "$build"
touch "$prefix/.complete"
echo "$prefix"
