#!/usr/bin/env bash
# Prints the machine's apt entries that are Debian's own archive, whatever
# the mirror is called (their Release file names Debian as the origin), one
# "URI SUITE COMPONENT" a line; with a release named, the same mirror's
# suites of that release (its main, updates and security suites).
#
#   bash scripts/debian-archive.sh [RELEASE]
set -euo pipefail
host_release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
release="${1:-$host_release}"
apt-cache policy | awk -v from="$host_release" -v to="$release" '
    $1 ~ /^[0-9]+$/ && $2 ~ /:\/\// && $3 ~ /\// { split($3, at, "/"); uri = $2; suite = at[1]; part = at[2]; next }
    $1 == "release" && uri != "" {
        if ($2 ~ /(^|,)o=Debian(,|$)/) { sub("^" from, to, suite); print uri, suite, part }
        uri = ""
    }' | sort -u
