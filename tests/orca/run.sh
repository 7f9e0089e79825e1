#!/usr/bin/env bash
# What a blind student hears: runs a test (COMMAND ARGUMENT...) on Xvfb
# under a window manager, with the screen reader Orca speaking Czech to a
# silent sound card. Orca writes every utterance to the file that
# ORCA_LOG names, where the test reads them (listening.py, or the web
# edition's screen_reader.mjs).
#
#   run.sh /usr/bin/python3 speech.py PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [[ "${1:-}" == --session ]]; then
    shift
    pids=()
    # speech-dispatcher starts a process per voice module, which outlives it
    # when it is killed: the processes below each one started here go
    # first, by their ids, then it.
    below() {
        local child
        for child in $(pgrep -P "$1" || true); do
            below "$child"
            echo "$child"
        done
    }
    # They are waited for too, a few seconds at most, then killed: a voice
    # module still writing its log would keep the home folder from being
    # removed. A process that has ended but is not yet reaped counts as gone.
    running() { [[ "$(ps -o stat= -p "$1" 2>/dev/null)" == [^Z]* ]]; }
    end_started() {
        local pid alive ending=()
        for pid in "${pids[@]}"; do
            ending+=($(below "$pid") "$pid")
        done
        kill "${ending[@]}" 2>/dev/null || true
        for _ in $(seq 50); do
            alive=()
            for pid in "${ending[@]}"; do
                running "$pid" && alive+=("$pid")
            done
            ((${#alive[@]})) || return 0
            sleep 0.1
        done
        kill -KILL "${alive[@]}" 2>/dev/null || true
    }
    trap end_started EXIT
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    speech-dispatcher --run-single --timeout 0 >/dev/null 2>&1 &
    pids+=($!)
    # Orca comes from Debian and runs with the system's Python.
    /usr/bin/python3 "$here/logged_orca.py" "$ORCA_LOG" &
    pids+=($!)
    "$@"
    exit
fi

source "$here/../../scripts/desktop-env.sh"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# Orca, speech-dispatcher and their settings keep to a home of their own.
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No sound card: ALSA's null device, since speech-dispatcher hangs waiting
# for a PulseAudio that is not there.
echo 'pcm.!default { type null }' > "$home/.asoundrc"
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/"
sed -i -E 's/^#? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# Python keeps no compiled copies beside the tests.
export LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 ORCA_LOG="$home/orca.log" PYTHONDONTWRITEBYTECODE=1
"${xvfb_run[@]}" dbus-run-session -- bash "$0" --session "$@"
