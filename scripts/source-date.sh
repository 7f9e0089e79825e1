# Sourced, with `root` set: exports SOURCE_DATE_EPOCH, the time of the
# commit checked out, unless the caller set it. Packs and builds date what
# they write by it, so that one commit gives the same bytes whenever it is
# built. In a worktree git does not work inside the Debian 13 root, so the
# scripts that go there source this first, and it goes with them.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct)" ||
        { echo "no commit time from git here: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
