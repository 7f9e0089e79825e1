#!/usr/bin/env bash
# The cache's rules (scripts/cache.sh), in a cache folder of the test's own:
# a second run that meets an entry's lock waits until the first run ends,
# then goes on; a tree with something mounted below it is not removed, and
# once nothing is, it is. Mounting needs root: without it that half skips.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'umount "$work/cache/tree/mounted" 2>/dev/null || true; rm -rf "$work"' EXIT
export TARSILO_CACHE="$work/cache"
fail() { echo "FAIL cache: $*" >&2; exit 1; }
wait_for() { for _ in $(seq 100); do [[ -e "$1" ]] && return 0; sleep 0.1; done; fail "$2"; }

# A run that holds the entry's lock until it is told to end.
holder() {
    source "$here/../../scripts/cache.sh"
    lock_entry "$cache/entry"
    touch "$work/held"
    while [[ ! -e "$work/release" ]]; do sleep 0.1; done
}
# A second run: notes when it has the lock.
second() {
    source "$here/../../scripts/cache.sh"
    lock_entry "$cache/entry" 2>"$work/second.err"
    touch "$work/second-has-it"
}

holder &
first=$!
wait_for "$work/held" "the first run took no lock"
second &
next=$!
sleep 1
[[ ! -e "$work/second-has-it" ]] || fail "the second run went on while the first held the lock"
grep -q "Waiting for another run" "$work/second.err" || fail "the second run did not say that it waits"
touch "$work/release"
wait "$first"
wait "$next"
[[ -e "$work/second-has-it" ]] || fail "the second run did not go on once the first had ended"
echo "ok   cache: a second run waits for the lock, then goes on"

if [[ "$(id -u)" != 0 ]]; then
    echo "skip cache: mounting needs root"
    exit 77
fi
source "$here/../../scripts/cache.sh"
mkdir -p "$cache/tree/mounted"
mount -t tmpfs tarsilo-test "$cache/tree/mounted"
touch "$cache/tree/mounted/kept" "$cache/tree/beside"
if remove_tree "$cache/tree" 2>/dev/null; then
    fail "a tree with a mount below it was removed"
fi
# Refused whole: nothing of it goes, beside the mount or in it.
[[ -e "$cache/tree/beside" && -e "$cache/tree/mounted/kept" ]] || fail "a part of the tree with a mount below it is gone"
umount "$cache/tree/mounted"
remove_tree "$cache/tree"
[[ ! -e "$cache/tree" ]] || fail "a tree with nothing mounted below it was kept"
remove_tree "$cache/not-there" || fail "removing what is not there failed"
echo "ok   cache: a tree is removed only when nothing is mounted below it"
