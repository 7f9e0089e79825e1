#!/usr/bin/env bash
# Runs uia_names under Wine with Wine's UI Automation tracing what it is
# given, into a file that uia_names reads: Wine raises no notification to
# its clients, so its trace is where an announcement can be seen to reach
# UI Automation. What else the run wrote to its error output follows.
# Usage: uia_names.sh WINE_RUN UIA_NAMES.exe PROGRAM.exe
set -euo pipefail
wine_run="$1" test="$2" program="$3"
trace="$(mktemp)"
trap 'grep -v ":fixme:uiautomation:" "$trace" >&2 || true; rm -f "$trace"' EXIT
WINEDEBUG=-all,fixme+uiautomation "$wine_run" "$test" "$program" "Z:${trace//\//\\}" 2>"$trace"
