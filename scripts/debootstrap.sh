# Sourced by the scripts that make Debian roots (debian13-root.sh,
# clean-root.sh), with `here` set to scripts/.

# Makes a minimal Debian root of RELEASE in TARGET from the machine's own
# Debian archive, whose entries (debian-archive.sh RELEASE) are SOURCES,
# with the packages that follow as debootstrap's --include.
bootstrap_root() {
    local release="$1" target="$2" sources="$3" mirror include
    shift 3
    include="$(IFS=,; echo "$*")"
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 install -y -qq debootstrap >&2
    mirror="$(awk -v suite="$release" '$2 == suite { print $1; exit }' <<<"$sources")"
    [[ -n "$mirror" ]] || { echo "the machine's Debian archive has no $release" >&2; return 1; }
    echo "Making a Debian $release root in $target" >&2
    # debootstrap mounts /proc and /sys in the root while it works: in a
    # mount namespace of its own, they go when it ends, however it ends.
    unshare --mount --propagation private \
        debootstrap --variant=minbase ${include:+--include="$include"} "$release" "$target" "$mirror" >&2
    awk '{ print "deb", $0 }' <<<"$sources" > "$target/etc/apt/sources.list"
    # Whether the machine's apt checks its archive's dates (a frozen mirror
    # is older than they allow) holds for the same archive in the root.
    apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' \
        > "$target/etc/apt/apt.conf.d/50machine-archive" || true
    # dpkg's sync after every file it unpacks guards against a crash of the
    # machine itself, after which a root is better made anew (delete its
    # folder); without it the packages install much faster.
    echo force-unsafe-io > "$target/etc/dpkg/dpkg.cfg.d/unsafe-io"
}
