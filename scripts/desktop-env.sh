# Sourced by every script that runs the program on a private X server or
# under Wine: one place for how those are set up.

# A private X server that outlives its clients (-noreset), on a screen large
# enough for every page at two device pixels per pixel.
xvfb_run=(xvfb-run -a -s "-noreset -screen 0 2560x1600x24")

# Quiet Wine, and no prompts to download Mono or Gecko.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Makes the Wine prefix that WINEPREFIX names, unless it is made already.
# Wine64 alone has no 32-bit side, of which wineboot complains and exits
# non-zero; what counts is that the prefix is there.
make_wine_prefix() {
    : "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to make}"
    [[ -f "$WINEPREFIX/system.reg" ]] && return 0
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    [[ -f "$WINEPREFIX/system.reg" ]] || { echo "wineboot made no Wine prefix in $WINEPREFIX" >&2; return 1; }
}

# The user's decimal separator in the prefix's regional setting, which
# Windows programs read; a new prefix may have none (reg then fails).
wine_regional_key='HKCU\Control Panel\International'
wine_decimal_separator() {
    { wine reg query "$wine_regional_key" /v sDecimal 2>/dev/null || true; } | tr -d '\r' |
        sed -n 's/^ *sDecimal *REG_SZ *\(.*\)$/\1/p'
}
# Sets it, or with an empty argument removes it.
set_wine_decimal_separator() {
    if [[ -n "$1" ]]; then
        wine reg add "$wine_regional_key" /v sDecimal /d "$1" /f >/dev/null
    else
        wine reg delete "$wine_regional_key" /v sDecimal /f >/dev/null 2>&1 || true
    fi
}

# The screen's dots per inch that Windows programs in the prefix see, by
# which Windows scales a program that is aware of them (Wine's own setting;
# 96 where none is set).
wine_dpi_key='HKCC\Software\Fonts'
wine_dpi() {
    local value
    value="$({ wine reg query "$wine_dpi_key" /v LogPixels 2>/dev/null || true; } | tr -d '\r' |
        sed -n 's/^ *LogPixels *REG_DWORD *0x\([0-9a-f]*\)$/\1/p')"
    echo $((16#${value:-60}))
}
set_wine_dpi() {
    wine reg add "$wine_dpi_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
