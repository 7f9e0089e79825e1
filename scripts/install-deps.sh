#!/usr/bin/env bash
# Installs the Debian packages (12 or 13) that building, running, testing,
# packaging and the start-up benchmark need, and generates the locales the
# tests use; with the argument "windows", also those that cross-build the
# Windows edition, run it under Wine and pack it; with "web", those that
# build the web edition and test it in Chromium (both may be given).
# With --program, only those that building and running the program need.
# Only packages that are missing are installed, so a second run is quick.
# With --list first, it only prints the packages that a machine without any
# of them would get.
set -euo pipefail
list_only=false
if [[ "${1:-}" == --list ]]; then
    list_only=true
    shift
fi
program_only=false
if [[ "${1:-}" == --program ]]; then
    program_only=true
    shift
fi

# The program: its build and the face its pages ask for by name.
packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-freefont-ttf
)
# The tests, the tools, the packages and the benchmarks.
$program_only || packages+=(
    qt6-svg-dev
    xvfb xauth
    dbus-daemon at-spi2-core python3-pyatspi python3-xlib openbox
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    desktop-file-utils appstream dpkg-dev file
    locales
    # The Debian source package: built, checked by lintian, its installed
    # program tested by autopkgtest.
    debhelper lintian autopkgtest
    # The Linux edition under a Wayland compositor: sway headless, keys from
    # the virtual keyboard (wtype), screenshots by grim.
    sway wtype grim qt6-wayland
    # The code's format, checked.
    clang-format
)
for edition in "$@"; do
    case "$edition" in
    windows)
        packages+=(
            g++-mingw-w64-x86-64-posix ninja-build perl
            wine64 wine xdotool
            nsis zip
        )
        ;;
    web)
        # The page's fonts are subset at build time (fontTools, with brotli
        # for WOFF2); the home-screen icons are rendered from the SVG.
        packages+=(emscripten ninja-build chromium zip librsvg2-bin fonts-freefont-ttf fonttools python3-brotli)
        # The page's tests run in every engine: Chromium headless, Firefox
        # headless, and WebKitGTK's MiniBrowser through its WebDriver on Xvfb.
        packages+=(firefox-esr webkit2gtk-driver xvfb xauth)
        # Node and npm drive the browser tests; Debian's, unless the machine
        # has its own.
        if $list_only || ! command -v npm >/dev/null; then
            packages+=(nodejs npm)
        fi
        ;;
    *)
        echo "unknown edition: $edition" >&2
        exit 2
        ;;
    esac
done
if $list_only; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another run's apt is waited for, not failed on.
    wait_for_dpkg=(-o DPkg::Lock::Timeout=1200)
    apt-get "${wait_for_dpkg[@]}" update -qq
    apt-get "${wait_for_dpkg[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

$program_only && exit 0
# The locales the tests run in, as a Czech, a German and an English desktop
# have them. Without them the C library silently stays in C.
wanted_locales=(cs_CZ de_DE en_US)
generate=()
for l in "${wanted_locales[@]}"; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || generate+=("$l")
done
if ((${#generate[@]})); then
    for l in "${generate[@]}"; do
        sed -i -E "s/^# *($l\.UTF-8 UTF-8)/\1/" /etc/locale.gen
        grep -qx "$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" >> /etc/locale.gen
    done
    locale-gen >/dev/null
fi
