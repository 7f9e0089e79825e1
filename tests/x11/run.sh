#!/usr/bin/env bash
# Closes the real program's pages by their frames on a real X server, as a
# window manager's close button does: without a window manager and under
# openbox, each with the machine idle and with every core kept busy beside
# the program. TARSILO_CLOSE_SEED chooses other delays than the usual ones.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds=2

if [[ "${1:-}" == --session ]]; then
    program="$2" wm="$3" load="$4" seed="$5"
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
    if [[ "$wm" == openbox ]]; then
        openbox --sm-disable >/dev/null 2>&1 &
        pids+=($!)
        sleep 1
    fi
    if [[ "$load" == busy ]]; then
        for _ in $(seq "$(nproc)"); do
            bash -c 'while :; do :; done' &
            pids+=($!)
        done
    fi
    echo "== $wm, $load, seed $seed"
    /usr/bin/python3 "$here/close_by_frame.py" "$program" "$rounds" "$seed"
    exit
fi

program="$(realpath "$1")"
source "$here/../../scripts/desktop-env.sh"
seed="${TARSILO_CLOSE_SEED:-2026}"
export XDG_RUNTIME_DIR="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
for wm in none openbox; do
    for load in idle busy; do
        "${xvfb_run[@]}" bash "$0" --session "$program" "$wm" "$load" "$seed"
        seed=$((seed + 1))
    done
done
