#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix named by WINEPREFIX; CTest
# runs the Windows build's tests through it.
#
# Wine hides every QT_* variable from the program, so each is handed on as
# WINEQT_*, which Wine passes on under its own name. TARSILO_WINE_SDECIMAL,
# when set, is made the user's decimal separator in the prefix's regional
# setting for the run, and TARSILO_WINE_DPI the screen's dots per inch; the
# settings they had, or the separator's absence, come back afterwards.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to run in}"
source "$(dirname "$0")/desktop-env.sh"
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# The prefix's settings that a run changes come back when it ends.
restore=()
trap 'for step in "${restore[@]}"; do eval "$step"; done' EXIT
if [[ -n "${TARSILO_WINE_SDECIMAL:-}" ]]; then
    restore+=("set_wine_decimal_separator $(printf '%q' "$(wine_decimal_separator)")")
    set_wine_decimal_separator "$TARSILO_WINE_SDECIMAL"
fi
# Wine reads the dots per inch when its server starts: the server of the
# prefix is ended before the run and after it, and one that outlives its
# programs, with Wine's services, is started again for the runs that follow
# (as windows-test.sh keeps one), its output away from the caller's, which
# it would hold open. Nothing else may run in the prefix meanwhile.
restart_wine_server() {
    wineserver -k || true
    wineserver -w
    wineserver -p >/dev/null 2>&1 </dev/null
    wine cmd /c exit >/dev/null 2>&1 </dev/null
}
if [[ -n "${TARSILO_WINE_DPI:-}" ]]; then
    restore+=("set_wine_dpi $(wine_dpi)" restart_wine_server)
    set_wine_dpi "$TARSILO_WINE_DPI"
    restart_wine_server
fi
status=0
wine "$@" || status=$?
exit "$status"
