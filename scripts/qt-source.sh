#!/usr/bin/env bash
# Prints the folder of Debian's qt6-base source of exactly the version of
# the machine's own Qt (qt6-base-dev), unpacked once into the cache outside
# the clone. The editions built from it then match the host Qt that runs
# their build tools (moc, rcc, uic).
#
# The source comes with `apt-get source`, through a private source list
# derived from the machine's Debian entries: the system's apt configuration
# is left as it is, and apt checks the signatures as usual. When the archive
# no longer carries the source of the installed version (a point release or
# a security update has replaced it), the host Qt is first brought up to the
# archive's version, so the two stay the same. A run that meets another
# fetching the same source waits for it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/cache.sh"
host_packages=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev)

installed() { dpkg-query -W -f='${Version}' qt6-base-dev; }
folder_of() { echo "$cache/qt6-base-$1-source"; }

# One lock for every version: a run may update the host Qt below.
lock_entry "$cache/qt6-base-source"
version="$(installed)"
folder="$(folder_of "$version")"
if [[ -f "$folder/.complete" ]]; then
    echo "$folder"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tarsilo-qt-source.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Every entry whose Release file says it is Debian's, whatever the mirror is
# called, as a deb-src line.
mkdir -p "$work/parts" "$work/lists/partial"
# apt downloads as its own unprivileged user.
chmod 755 "$work" "$work/lists"
chown _apt "$work/lists/partial" 2>/dev/null || true
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
"$here/debian-archive.sh" | awk -v keyring="$keyring" '{ print "deb-src [signed-by=" keyring "]", $0 }' \
    > "$work/parts/debian.list"
[[ -s "$work/parts/debian.list" ]] || { echo "no Debian archive among the apt sources" >&2; exit 1; }
private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
         -o "Dir::State::Lists=$work/lists")
apt-get "${private[@]}" update -qq >&2

# grep reads to the end: with -q it would stop at the first match, and under
# pipefail apt-cache's broken pipe would make a found version count as missing.
has_source() { apt-cache "${private[@]}" showsrc qt6-base 2>/dev/null | grep -x "Version: $1" >/dev/null; }
if ! has_source "$version"; then
    echo "The archive has no source of qt6-base $version; updating the host Qt to the archive's." >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=1200 update -qq >&2
    apt-get -o DPkg::Lock::Timeout=1200 install -y -qq --only-upgrade "${host_packages[@]}" >&2
    version="$(installed)"
    folder="$(folder_of "$version")"
    has_source "$version" || { echo "the archive has no source of qt6-base $version either" >&2; exit 1; }
fi

(cd "$work" && apt-get "${private[@]}" source -qq "qt6-base=$version" >&2)
unpacked="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
remove_tree "$folder"
mv "$unpacked" "$folder"
touch "$folder/.complete"
echo "$folder"
