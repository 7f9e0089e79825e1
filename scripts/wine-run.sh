#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix named by WINEPREFIX; CTest
# runs the Windows build's tests through it.
#
# Wine hides every QT_* variable from the program, so each is handed on as
# WINEQT_*, which Wine passes on under its own name. TARSILO_WINE_SDECIMAL,
# when set, is first made the user's decimal separator in the prefix's
# regional setting.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to run in}"
source "$(dirname "$0")/desktop-env.sh"
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
if [[ -n "${TARSILO_WINE_SDECIMAL:-}" ]]; then
    wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$TARSILO_WINE_SDECIMAL" /f >/dev/null
fi
exec wine "$@"
