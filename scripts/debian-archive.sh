#!/usr/bin/env bash
# Prints the machine's apt entries that are Debian's own archive, whatever
# the mirror is called (their Release file names Debian as the origin), one
# "URI SUITE COMPONENT" a line.
set -euo pipefail
apt-cache policy | awk '
    $1 ~ /^[0-9]+$/ && $2 ~ /:\/\// && $3 ~ /\// { split($3, at, "/"); uri = $2; suite = at[1]; part = at[2]; next }
    $1 == "release" && uri != "" {
        if ($2 ~ /(^|,)o=Debian(,|$)/) print uri, suite, part
        uri = ""
    }' | sort -u
