#!/usr/bin/env bash
# The real program on a Wayland desktop: sway, headless, with the program on
# Qt's wayland platform, keys from the virtual keyboard (wtype) and the
# windows read from the compositor (swaymsg). Activation requests only mark
# a window as urgent, so no window takes the keyboard by asking for it.
# Exits with 77 (skipped) where sway cannot run.
#
# Usage: run.sh PROGRAM GEOMETRY.json (what the build's page_geometry writes)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
geometry="$(realpath "$2")"

for command in sway swaymsg wtype; do
    command -v "$command" >/dev/null || { echo "skipped: no $command on this machine"; exit 77; }
done

work="$(mktemp -d)"
pids=()
end_started() {
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap end_started EXIT

# sway refuses to run as root; it runs as nobody then, in a runtime folder
# of its own, and its clients reach it by the sockets' full paths.
compositor_runtime="$work/sway"
mkdir -m 700 "$compositor_runtime"
as_compositor=()
if ((EUID == 0)); then
    chown nobody: "$compositor_runtime"
    chmod 711 "$work"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cat >"$work/config" <<'EOF'
output HEADLESS-1 resolution 1280x1024
focus_on_window_activation urgent
EOF
XDG_RUNTIME_DIR="$compositor_runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_compositor[@]}" sway -c "$work/config" >"$work/sway.log" 2>&1 &
pids+=($!)

for _ in $(seq 100); do
    socket="$(find "$compositor_runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)"
    [[ -n "$socket" && -S "$compositor_runtime/wayland-1" ]] && break
    if ! kill -0 "${pids[0]}" 2>/dev/null; then
        echo "skipped: sway does not start here:"
        tail -n 5 "$work/sway.log"
        exit 77
    fi
    sleep 0.1
done
[[ -n "$socket" ]] || { echo "sway started no IPC socket in 10 s"; tail -n 5 "$work/sway.log"; exit 1; }
echo "== $(sway --version)"

mkdir -m 700 "$work/client"
export XDG_RUNTIME_DIR="$work/client" WAYLAND_DISPLAY="$compositor_runtime/wayland-1" SWAYSOCK="$socket"
export QT_QPA_PLATFORM=wayland
# A keyboard that stays: each wtype brings a keyboard of its own and takes it
# away when done, and the seat would have none between two keys, so that the
# program would drop its keyboard and miss the next key.
wtype -s 86400000 &
pids+=($!)

/usr/bin/python3 "$here/pages.py" "$program" "$geometry"
