#!/usr/bin/env bash
# The real tarsilo.exe under Wine starts and ends as the Linux program does
# (tests/starts_and_ends.sh).
exec bash "$(dirname "$0")/../starts_and_ends.sh" wine "$1"
