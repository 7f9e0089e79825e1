#!/usr/bin/env bash
# Tests a Tarsilo setup program in a fresh Wine prefix, silently, the way
# Windows runs it:
#   - installs, and checks every file, the Start-menu shortcut and the
#     uninstall entry, and the setup program's own version information;
#   - installs again over the installation;
#   - with the program running, neither an installation over it nor an
#     uninstallation touches anything, and both say so by their exit code;
#   - so too with a program started but not yet marked running, as one
#     started just after their check would be;
#   - an installation into another folder removes the previous one, and
#     stops untouched while a program runs from it;
#   - refuses a folder under Program Files;
#   - uninstalls with the registered command and checks that all is gone.
#
# Usage: packaging/windows/test_installer.sh SETUP.exe PRODUCT.env START_SUSPENDED.exe
# (PRODUCT.env is the build's product.env; START_SUSPENDED.exe is the
# Windows build's tests/start_suspended.exe). Needs Debian's wine, wine64 and
# xdotool, and an X server for the program (scripts/windows.sh runs it on
# one). Exit status 0 only when every check holds.
set -euo pipefail

if [[ $# -ne 3 || ! -f "$1" || ! -f "$2" || ! -f "$3" ]]; then
    echo "usage: $0 SETUP.exe PRODUCT.env START_SUSPENDED.exe" >&2
    exit 2
fi
setup="$(realpath "$1")"
source "$2"
start_suspended="$(realpath "$3")"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$APP_ID"

prefix="$(mktemp -d "${TMPDIR:-/tmp}/tarsilo-wine.XXXXXX")"
export WINEPREFIX="$prefix"
source "$(dirname "$0")/../../scripts/desktop-env.sh"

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
# The exit code of a program run in the prefix.
exit_code() {
    local status=0
    wine_run "$@" || status=$?
    echo "$status"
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
# A string of the setup program's version resource: in UTF-16, the value
# follows its name and the padding to the next 32-bit boundary.
version_string() {
    python3 - "$setup" "$1" <<'END'
import sys
data = open(sys.argv[1], "rb").read()
key = sys.argv[2].encode("utf-16-le") + b"\0\0"
at = data.find(key)
if at < 0:
    sys.exit(1)
at += len(key)
at += -at % 4
end = at
while data[end:end + 2] != b"\0\0":
    end += 2
print(data[at:end].decode("utf-16-le"))
END
}
all_installed() {
    local file
    for file in "${installed[@]}"; do
        [[ -s "$instdir/$file" ]] || return 1
    done
}
# Every file's content and inode, and the change time that a rewrite with
# the same content moves; Wine's refused deletion of the running program
# moves that time of the program file too, so it is left out there.
installation_state() {
    sha256sum "$instdir"/* | sort
    stat -c '%n %i' "$instdir"/* | sort
    stat -c '%n %z' "$instdir"/* | grep -v '/tarsilo\.exe ' | sort
}

# Starts the program in the folder $1 held suspended: its file is in use,
# and it holds no mutex yet. It stays so until release_program.
hold_program() {
    local fifo="$prefix/hold" said="$prefix/held"
    rm -f "$fifo" "$said"
    mkfifo "$fifo"
    wine "$start_suspended" "$(winepath -w "$1/tarsilo.exe")" <"$fifo" >"$said" 2>/dev/null &
    held=$!
    exec {hold}>"$fifo"
    for _ in $(seq 240); do
        grep -q suspended "$said" && return 0
        kill -0 "$held" 2>/dev/null || return 1
        sleep 0.25
    done
    return 1
}
release_program() {
    exec {hold}>&-
    wait "$held" || true
    wait_all
}

# Neither an installation over the installation nor its uninstallation
# touches anything while $1 runs, and both end with exit code 2. Keeps the
# installation's state in $before.
stopped_by() {
    before="$(installation_state)"
    status="$(exit_code "$setup" /S)"
    check "installing over $1 exits with 2 (got $status)" test "$status" -eq 2
    # The uninstaller kept in place (_?=) reports its own exit code.
    status="$(exit_code "$instdir/Uninstall.exe" /S "_?=$windir")"
    check "uninstalling $1 exits with 2 (got $status)" test "$status" -eq 2
    check "neither changed a file" test "$(installation_state)" == "$before"
    check "the shortcut stayed" test -s "$shortcut"
    check "the uninstall entry stayed" diff -q "$reg" <(export_key)
}

echo "# Wine prefix $prefix"
if ! make_wine_prefix; then
    echo "FAIL - wineboot -i could not make the prefix"
    exit 1
fi
wait_all

# --- The setup program ------------------------------------------------------
check "setup's ProductName is \"$PRODUCT\"" test "$(version_string ProductName)" == "$PRODUCT"
check "setup's ProductVersion is $VERSION" test "$(version_string ProductVersion)" == "$VERSION"
check "setup's CompanyName is $VENDOR" test "$(version_string CompanyName)" == "$VENDOR"

# --- Install ---------------------------------------------------------------
status="$(exit_code "$setup" /S)"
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
instdir="$home/AppData/Local/Programs/$VENDOR"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
windir="C:\\users\\$(basename "$home")\\AppData\\Local\\Programs\\$VENDOR"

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
check "DisplayName is \"$PRODUCT\"" reg_string DisplayName "$PRODUCT" "$reg"
check "DisplayVersion is $VERSION" reg_string DisplayVersion "$VERSION" "$reg"
check "Publisher is \"$VENDOR\"" reg_string Publisher "$VENDOR" "$reg"
check "DisplayIcon is the program" reg_string DisplayIcon "\"$windir\\tarsilo.exe\",0" "$reg"
check "UninstallString is the uninstaller" reg_string UninstallString "\"$windir\\Uninstall.exe\"" "$reg"
check "QuietUninstallString adds /S" reg_string QuietUninstallString "\"$windir\\Uninstall.exe\" /S" "$reg"
check "InstallLocation is the folder" reg_string InstallLocation "$windir" "$reg"
check "NoModify is 1" reg_dword NoModify 00000001 "$reg"
check "NoRepair is 1" reg_dword NoRepair 00000001 "$reg"
check "EstimatedSize is above zero" grep -qE '^"EstimatedSize"=dword:0*[1-9a-f][0-9a-f]*$' "$reg"

# --- Install again over it ---------------------------------------------------
status="$(exit_code "$setup" /S)"
wait_all
check "a second installation exits with 0 (got $status)" test "$status" -eq 0
check "after it every file is there" all_installed
check "after it the uninstall entry is the same" diff -q "$reg" <(export_key)

# --- While the program runs -------------------------------------------------
wine "$instdir/tarsilo.exe" >/dev/null 2>&1 &
program=$!
window=""
for _ in $(seq 240); do
    window="$(xdotool search --name '^Form1$' 2>/dev/null | head -n1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.25
done
check "the installed program starts and shows Form1" test -n "$window"
stopped_by "the running program"

if [[ -n "$window" ]]; then
    # Konec has the focus at start.
    xdotool windowfocus --sync "$window" && xdotool key Return
fi
ended=0
for _ in $(seq 120); do
    kill -0 "$program" 2>/dev/null || { ended=1; break; }
    sleep 0.25
done
check "the program ends on Konec" test "$ended" -eq 1
wait_all

# --- A program started just after the check ------------------------------------
# It has not yet taken its mutex, so the check at the start lets the setup
# program and the uninstaller on; its file must stop them all the same.
check "the program is held before it marks itself running" hold_program "$instdir"
stopped_by "the program just started"
release_program

# --- Installing into another folder --------------------------------------------
# NSIS takes /D= only unquoted, so cmd passes the line on as it is written.
install_into() { exit_code cmd /c "$(winepath -w "$setup") /S /D=$1"; }
other="$home/Programy/$VENDOR"
other_windir="C:\\users\\$(basename "$home")\\Programy\\$VENDOR"

check "the program is held before it marks itself running" hold_program "$instdir"
status="$(install_into "$other_windir")"
check "installing elsewhere while it runs from the installation exits with 2 (got $status)" test "$status" -eq 2
check "nothing was written to the other folder" test ! -e "$other"
check "the installation stayed whole" test "$(installation_state)" == "$before"
check "its uninstall entry stayed" diff -q "$reg" <(export_key)
release_program

previous="$instdir"
status="$(install_into "$other_windir")"
wait_all
check "installing into another folder exits with 0 (got $status)" test "$status" -eq 0
instdir="$other"
check "every file is in the other folder" all_installed
check "the previous folder is gone" test ! -e "$previous"
export_key > "$reg"
check "InstallLocation is the other folder" reg_string InstallLocation "$other_windir" "$reg"
check "UninstallString is the other folder's uninstaller" \
    reg_string UninstallString "\"$other_windir\\Uninstall.exe\"" "$reg"
check "the shortcut starts the other folder's program" links_to "$shortcut" "$other_windir\\tarsilo.exe"

# --- A folder under Program Files --------------------------------------------
status="$(install_into "C:\\Program Files\\$VENDOR")"
wait_all
check "a folder under Program Files is refused with 3 (got $status)" test "$status" -eq 3
check "nothing was written there" test ! -e "$prefix/drive_c/Program Files/$VENDOR"
check "the installation stayed where it was" diff -q "$reg" <(export_key)

# --- Uninstall -------------------------------------------------------------
# As Windows runs it: the registered quiet command, without _?=. The
# uninstaller then copies itself to %TEMP% and returns at once, and the copy
# does the work, so wait until every program in the prefix has ended. With
# _?= it would stay in the folder and, running, could not delete itself.
quiet="$(sed -nE 's/^"QuietUninstallString"="(.*)"$/\1/p' "$reg" | sed -E 's/\\(.)/\1/g')"
if [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    # shellcheck disable=SC2086 # the switches are separate words
    status="$(exit_code "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]})"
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
