#!/usr/bin/env bash
# Installs a Tarsilo setup program silently into a fresh Wine prefix, checks
# every file, the Start-menu shortcut and the uninstall entry it leaves, then
# uninstalls silently the way Windows does and checks that all of it is gone.
#
# Usage: packaging/windows/test_installer.sh path/to/tarsilo-setup.exe
# Exit status 0 only when every check holds. Needs Debian's wine and wine64
# (installed when missing and run as root); needs no display, since a silent
# NSIS installer opens no window.
set -euo pipefail

if [[ $# -ne 1 || ! -f "$1" ]]; then
    echo "usage: $0 SETUP.exe" >&2
    exit 2
fi
setup="$(realpath "$1")"

if ! command -v wine >/dev/null || ! dpkg-query -W -f='${Status}' wine64 2>/dev/null | grep -q 'ok installed'; then
    if [[ $EUID -ne 0 ]]; then
        echo "wine and wine64 are missing: apt-get install wine64 wine" >&2
        exit 2
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq wine64 wine >/dev/null
fi

product="Tarsilo – příklady"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\cz.tarsilo.priklady'

prefix="$(mktemp -d "${TMPDIR:-/tmp}/tarsilo-wine.XXXXXX")"
export WINEPREFIX="$prefix"
source "$(dirname "$0")/../../scripts/desktop-env.sh"
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    # Only this prefix's server and its programs.
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

# Wine's own programs may hang on a dialog nobody sees; give up instead.
wine_run() { timeout 300 wine "$@"; }
wait_all() {
    if ! timeout 300 wineserver -w; then
        echo "FAIL - programs in the prefix still running after 300 s"
        exit 1
    fi
}

failures=0
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "ok   - $what"
    else
        echo "FAIL - $what"
        failures=$((failures + 1))
    fi
}

# The uninstall entry as reg export writes it (UTF-16, CR LF), in UTF-8
# with Unix line ends; empty when there is no such key.
export_key() {
    local file="$prefix/key.reg"
    rm -f "$file"
    wine_run reg export "$key" "$file" /y >/dev/null 2>&1 || true
    wait_all
    if [[ -s "$file" ]]; then
        iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    fi
}
key_exists() { wine_run reg query "$key" >/dev/null 2>&1; }
key_absent() { ! key_exists; }
# A string value as it appears in a .reg file: backslashes and quotes escaped.
reg_string() {
    local escaped="${2//\\/\\\\}"
    escaped="${escaped//\"/\\\"}"
    grep -qxF "\"$1\"=\"$escaped\"" "$3"
}
reg_dword() { grep -qxF "\"$1\"=dword:$2" "$3"; }

is_windows_program() { [[ "$(head -c 2 "$1")" == MZ ]]; }
is_gpl3() { grep -q 'GNU GENERAL PUBLIC LICENSE' "$1" && grep -q 'Version 3, 29 June 2007' "$1"; }
# A shell link keeps its target's full path as a plain string.
links_to() { strings -a "$1" | grep -xF "$2" >/dev/null; }

echo "# Wine prefix $prefix"
if ! make_wine_prefix; then
    echo "FAIL - wineboot -i could not make the prefix"
    exit 1
fi
wait_all

# --- Install ---------------------------------------------------------------
status=0
wine_run "$setup" /S || status=$?
wait_all
check "installer /S exits with 0 (got $status)" test "$status" -eq 0

users=()
for dir in "$prefix"/drive_c/users/*/; do
    [[ "$(basename "$dir")" == Public ]] || users+=("${dir%/}")
done
if [[ ${#users[@]} -ne 1 ]]; then
    echo "FAIL - expected one user folder in the prefix, found ${#users[@]}"
    exit 1
fi
home="${users[0]}"
instdir="$home/AppData/Local/Programs/Tarsilo"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$product.lnk"
windir="C:\\users\\$(basename "$home")\\AppData\\Local\\Programs\\Tarsilo"

installed=(tarsilo.exe LICENSE.txt THIRD-PARTY-NOTICES.txt Uninstall.exe)
for file in "${installed[@]}"; do
    check "installed ${instdir#"$prefix"/}/$file" test -s "$instdir/$file"
done
check "tarsilo.exe is a Windows program" is_windows_program "$instdir/tarsilo.exe"
check "LICENSE.txt is the GNU GPL version 3" is_gpl3 "$instdir/LICENSE.txt"
check "Start-menu shortcut ${shortcut#"$prefix"/}" test -s "$shortcut"
check "the shortcut starts $windir\\tarsilo.exe" links_to "$shortcut" "$windir\\tarsilo.exe"

check "uninstall key exists (reg query)" key_exists
reg="$prefix/key.txt"
export_key > "$reg"
check "DisplayName is \"$product\"" reg_string DisplayName "$product" "$reg"
check "DisplayVersion is set" grep -qE '^"DisplayVersion"="[^"]+"$' "$reg"
check "Publisher is \"Tarsilo\"" reg_string Publisher Tarsilo "$reg"
check "DisplayIcon is the program" reg_string DisplayIcon "\"$windir\\tarsilo.exe\",0" "$reg"
check "UninstallString is the uninstaller" reg_string UninstallString "\"$windir\\Uninstall.exe\"" "$reg"
check "QuietUninstallString adds /S" reg_string QuietUninstallString "\"$windir\\Uninstall.exe\" /S" "$reg"
check "InstallLocation is the folder" reg_string InstallLocation "$windir" "$reg"
check "NoModify is 1" reg_dword NoModify 00000001 "$reg"
check "NoRepair is 1" reg_dword NoRepair 00000001 "$reg"
check "EstimatedSize is above zero" grep -qE '^"EstimatedSize"=dword:0*[1-9a-f][0-9a-f]*$' "$reg"

# --- Uninstall -------------------------------------------------------------
# As Windows runs it: the registered quiet command, without _?=. The
# uninstaller then copies itself to %TEMP% and returns at once, and the copy
# does the work, so wait until every program in the prefix has ended. With
# _?= it would stay in the folder and, running, could not delete itself.
quiet="$(sed -nE 's/^"QuietUninstallString"="(.*)"$/\1/p' "$reg" | sed -E 's/\\(.)/\1/g')"
if [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    status=0
    # shellcheck disable=SC2086 # the switches are separate words
    wine_run "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || status=$?
    wait_all
    check "uninstaller /S exits with 0 (got $status)" test "$status" -eq 0
else
    check "QuietUninstallString can be run" false
fi

for file in "${installed[@]}"; do
    check "removed ${instdir#"$prefix"/}/$file" test ! -e "$instdir/$file"
done
check "removed the installation folder" test ! -e "$instdir"
check "removed the Start-menu shortcut" test ! -e "$shortcut"
check "removed the uninstall key (reg query fails)" key_absent

if [[ $failures -ne 0 ]]; then
    echo "# $failures check(s) failed"
    exit 1
fi
echo "# all checks passed"
