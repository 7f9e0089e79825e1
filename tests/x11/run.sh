#!/usr/bin/env bash
# Closes the real program's pages by their frames on a real X server, as a
# window manager's close button does: without a window manager and under
# openbox, each with the machine idle and with every core kept busy beside
# the program. TARSILO_CLOSE_SEED chooses other delays than the usual ones.
#
# Usage: run.sh PROGRAM GEOMETRY.json (what the build's page_geometry writes)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds=2

if [[ "${1:-}" == --session ]]; then
    program="$2" geometry="$3" wm="$4" load="$5" seed="$6"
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
    /usr/bin/python3 "$here/close_by_frame.py" "$program" "$geometry" "$rounds" "$seed"
    exit
fi

program="$(realpath "$1")"
geometry="$(realpath "$2")"
source "$here/../../scripts/desktop-env.sh"
seed="${TARSILO_CLOSE_SEED:-2026}"
# Made apart from the export, which would hide a failed mktemp from set -e.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
for wm in none openbox; do
    for load in idle busy; do
        "${xvfb_run[@]}" bash "$0" --session "$program" "$geometry" "$wm" "$load" "$seed"
        seed=$((seed + 1))
    done
done
