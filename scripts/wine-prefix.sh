#!/usr/bin/env bash
# Makes the Wine prefix that WINEPREFIX names, unless it is made already.
# Wine64 alone has no 32-bit side, of which wineboot complains and exits
# non-zero; what counts is that the prefix is there.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to make}"
[[ -f "$WINEPREFIX/system.reg" ]] && exit 0
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1 || true
wineserver -w
[[ -f "$WINEPREFIX/system.reg" ]] || { echo "wineboot made no Wine prefix in $WINEPREFIX" >&2; exit 1; }
