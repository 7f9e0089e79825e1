#!/usr/bin/env bash
# Runs the end-to-end accessibility test: the real program under Xvfb, in a
# private D-Bus session, driven over AT-SPI as a screen reader drives it, in
# a Czech, a German, an English and the C locale.
#
#   run.sh PROGRAM ANSWER_KEY (the answer_key tool's file)
set -euo pipefail
program="$(realpath "$1")"
answer_key="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
# Made apart from the export, which would hide a failed mktemp from set -e.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# pyatspi comes from Debian and runs with the system's Python.
source "$here/../../scripts/desktop-env.sh"
"${xvfb_run[@]}" dbus-run-session -- /usr/bin/python3 "$here/solve_exercise.py" "$program" "$answer_key" \
    cs_CZ.UTF-8 de_DE.UTF-8 en_US.UTF-8 C
