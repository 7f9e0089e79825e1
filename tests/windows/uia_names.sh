#!/usr/bin/env bash
# Runs uia_names under Wine and then looks in the trace for the notification
# event that the program raised for the check's announcement: Wine's
# UiaRaiseNotificationEvent is a stub that writes each call into the trace
# (uia_names asks for it, and prints the announcement as Wine writes it).
#
# Usage: uia_names.sh WINE-RUN UIA_NAMES.exe PROGRAM.exe
set -uo pipefail
wine_run="$1"
shift
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
"$wine_run" "$@" >"$log" 2>&1
status=$?
grep -av ":fixme:" "$log"
expected="$(sed -n 's/^notification: //p' "$log" | tr -d '\r')"
if [[ -z "$expected" ]]; then
    echo "FAIL - uia_names read no announcement"
    exit 1
fi
if grep -a ":UiaRaiseNotificationEvent " "$log" | grep -aqF "$expected"; then
    echo "ok   - the announcement is raised as UI Automation's notification event"
else
    echo "FAIL - no notification event with the announcement in the program's trace"
    status=1
fi
exit "$status"
