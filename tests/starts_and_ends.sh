#!/usr/bin/env bash
# The real program on a private X server: it starts and shows its main page,
# Form1, whose first control, Konec, has the focus; Enter pushes it and the
# program ends with code 0.
#
#   bash tests/starts_and_ends.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../scripts/desktop-env.sh"
if [[ -z "${DISPLAY:-}" ]]; then
    exec "${xvfb_run[@]}" bash "$0" "$@"
fi

# A helper the program starts (Wine's desktop process) may outlive it: it
# must not inherit the test's output, which a test runner waits to see
# closed.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
"$@" >"$log" 2>&1 &
program=$!
running() { kill -0 "$program" 2>/dev/null; }
fail() {
    echo "FAIL: $1"
    kill "$program" 2>/dev/null || true
    cat "$log"
    exit 1
}

window=""
for _ in $(seq 240); do
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n1 || true)
    if [[ -n "$window" ]] || ! running; then break; fi
    sleep 0.25
done
[[ -n "$window" ]] || fail "Form1 did not appear"
echo "ok: Form1 is on screen"

xdotool windowfocus --sync "$window"
xdotool key Return
for _ in $(seq 120); do
    running || break
    sleep 0.25
done
running && fail "the program did not end on Konec"
code=0
wait "$program" || code=$?
echo "exit code $code"
[[ "$code" == 0 ]]
