#!/usr/bin/env bash
# wine-run.sh sets the decimal separator that TARSILO_WINE_SDECIMAL names
# for one run and gives the prefix's regional setting back afterwards: the
# value it had, or none when it had none.
#
# Usage: wine_run.sh WINE-RUN.sh   (in the prefix that WINEPREFIX names)
set -euo pipefail
wine_run="$1"
source "$(dirname "$0")/../../scripts/desktop-env.sh"

original="$(wine_decimal_separator)"
trap 'set_wine_decimal_separator "$original"' EXIT
failures=0
for before in "" ","; do
    set_wine_decimal_separator "$before"
    during="$(TARSILO_WINE_SDECIMAL=";" bash "$wine_run" reg query "$wine_regional_key" /v sDecimal 2>&1 | tr -d '\r')" || true
    after="$(wine_decimal_separator)"
    if grep -qE '^ *sDecimal +REG_SZ +;$' <<<"$during" && [[ "$after" == "$before" ]]; then
        echo "ok: with '$before' before, the run read ';', and '$after' is back"
    else
        echo "FAIL: with '$before' before, the run read: $during; afterwards '$after'"
        failures=$((failures + 1))
    fi
done
((failures == 0))
