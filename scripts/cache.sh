# Sourced by the scripts that keep things in the cache outside the clone
# (TARSILO_CACHE, or /var/cache/tarsilo): each entry is a folder named by
# what it holds, finished when it carries a .complete mark, and built by one
# run at a time under its own lock.

cache="${TARSILO_CACHE:-/var/cache/tarsilo}"
mkdir -p "$cache"

# Takes the lock of the cache entry ENTRY (a path) for as long as the
# calling shell runs; a second run that meets it waits, then finds the entry
# complete or resumes it. The lock goes with the process, however it ends.
lock_entry() {
    local entry="$1" fd
    exec {fd}>"$entry.lock"
    if ! flock -n "$fd"; then
        echo "Waiting for another run that is making $entry" >&2
        flock "$fd"
    fi
}

# Removes a folder of the cache, unless something is mounted below it: a
# mounted /dev, or a bound clone, would be deleted with it.
remove_tree() {
    local tree
    tree="$(realpath -m "$1")"
    [[ -e "$tree" ]] || return 0
    if awk -v tree="$tree" '$5 == tree || index($5, tree "/") == 1 { found = 1 } END { exit !found }' \
        /proc/self/mountinfo; then
        echo "refusing to remove $tree: something is mounted below it" >&2
        return 1
    fi
    rm -rf --one-file-system "$tree"
}
