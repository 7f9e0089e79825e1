#!/usr/bin/env bash
# The real program on a Wayland desktop: sway, headless, with the program on
# Qt's wayland platform, keys from the virtual keyboard (wtype) and the
# windows read from the compositor (swaymsg). Two desktops, each a sway of
# its own:
#   - strict: a window that asks for the keyboard is only marked urgent;
#   - activation only: a new window gets no keyboard by appearing, only by
#     an activation token that the desktop accepts. A program whose Qt
#     cannot hand the keyboard over (before 6.5) is not run there.
# Exits with 77 (skipped) where sway cannot run.
#
# Usage: run.sh PROGRAM GEOMETRY.json QT_VERSION
# (GEOMETRY.json is what the build's page_geometry writes.)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
geometry="$(realpath "$2")"
qt_version="$3"

for command in sway swaymsg wtype; do
    command -v "$command" >/dev/null || { echo "skipped: no $command on this machine"; exit 77; }
done

work="$(mktemp -d)"
pids=()
end_started() {
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
}
trap 'end_started; rm -rf "$work"' EXIT

# sway refuses to run as root; it runs as nobody then, in a runtime folder
# of its own, and its clients reach it by the sockets' full paths.
as_compositor=()
if ((EUID == 0)); then
    chmod 711 "$work"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# Runs the rounds under a sway with the settings given, one a line.
session() {
    local name="$1" settings="$2" folder="$work/${1// /-}"
    mkdir -m 711 "$folder"
    mkdir -m 700 "$folder/sway" "$folder/client"
    ((EUID == 0)) && chown nobody: "$folder/sway"
    printf 'output HEADLESS-1 resolution 1280x1024\n%s\n' "$settings" >"$folder/config"
    XDG_RUNTIME_DIR="$folder/sway" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${as_compositor[@]}" sway -c "$folder/config" >"$folder/sway.log" 2>&1 &
    pids+=($!)
    local socket=""
    for _ in $(seq 100); do
        socket="$(find "$folder/sway" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)"
        [[ -n "$socket" && -S "$folder/sway/wayland-1" ]] && break
        if ! kill -0 "${pids[0]}" 2>/dev/null; then
            echo "skipped: sway does not start here:"
            tail -n 5 "$folder/sway.log"
            exit 77
        fi
        sleep 0.1
    done
    [[ -n "$socket" ]] || { echo "sway started no IPC socket in 10 s"; tail -n 5 "$folder/sway.log"; exit 1; }
    echo "== $(sway --version), $name"
    # A keyboard that stays: each wtype brings a keyboard of its own and
    # takes it away when done, and the seat would have none between two
    # keys, so that the program would drop its keyboard and miss the next.
    XDG_RUNTIME_DIR="$folder/client" WAYLAND_DISPLAY="$folder/sway/wayland-1" wtype -s 86400000 &
    pids+=($!)
    XDG_RUNTIME_DIR="$folder/client" WAYLAND_DISPLAY="$folder/sway/wayland-1" SWAYSOCK="$socket" \
        QT_QPA_PLATFORM=wayland /usr/bin/python3 "$here/pages.py" "$program" "$geometry" "$name"
    end_started
}

session strict "focus_on_window_activation urgent"
if [[ "$(printf '%s\n' "$qt_version" 6.5 | sort -V | head -n1)" == 6.5 ]]; then
    session "activation only" "focus_on_window_activation focus
no_focus [all]"
else
    echo "== not run: activation only, since Qt $qt_version offers no program its connection to the desktop"
fi
