#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix named by WINEPREFIX; CTest
# runs the Windows build's tests through it.
#
# Wine hides every QT_* variable from the program, so each is handed on as
# WINEQT_*, which Wine passes on under its own name. TARSILO_WINE_SDECIMAL,
# when set, is made the user's decimal separator in the prefix's regional
# setting for the run; the setting it had, or its absence, comes back
# afterwards.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to run in}"
source "$(dirname "$0")/desktop-env.sh"
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
if [[ -z "${TARSILO_WINE_SDECIMAL:-}" ]]; then
    exec wine "$@"
fi

previous="$(wine_decimal_separator)"
trap 'set_wine_decimal_separator "$previous"' EXIT
set_wine_decimal_separator "$TARSILO_WINE_SDECIMAL"
status=0
wine "$@" || status=$?
exit "$status"
