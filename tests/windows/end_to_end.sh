#!/usr/bin/env bash
# The real tarsilo.exe under Wine on a private X server: it starts and shows
# Form1, whose first control, Konec, has the focus; Enter pushes it and the
# program ends with code 0.
set -euo pipefail
source "$(dirname "$0")/../../scripts/desktop-env.sh"
if [[ -z "${DISPLAY:-}" ]]; then
    exec "${xvfb_run[@]}" bash "$0" "$@"
fi
exe="$1"

# Wine may start its desktop process here, which outlives the program: it
# must not inherit the test's output, which CTest waits to see closed.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
wine "$exe" >"$log" 2>&1 &
program=$!
window=""
for _ in $(seq 240); do
    window=$(xdotool search --name '^Form1$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.25
done
if [[ -z "$window" ]]; then
    echo "FAIL: Form1 did not appear"
    kill "$program" 2>/dev/null || true
    exit 1
fi
echo "ok: Form1 is on screen"

xdotool windowfocus --sync "$window"
xdotool key Return
for _ in $(seq 120); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$program" 2>/dev/null; then
    echo "FAIL: the program did not end on Konec"
    kill "$program"
    exit 1
fi
code=0
wait "$program" || code=$?
echo "exit code $code"
[[ "$code" == 0 ]]
