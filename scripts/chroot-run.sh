#!/usr/bin/env bash
# Runs a command in the build root ROOT, in the current folder (or / where
# the root has no such folder), with this clone, the cache and /tmp bound in
# at their own paths (so paths, and the private X servers' lock files, mean
# the same inside and out), and the machine's trusted certificates.
#
#   scripts/chroot-run.sh ROOT COMMAND [ARGUMENT...]
#
# Every mount is made in a mount namespace of the command's own, so all of
# them go when it ends, however it ends: nothing stays mounted in the root,
# which a later run may delete.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
project="$(dirname "$here")"
source "$here/cache.sh"

if [[ "${1:-}" != --inside ]]; then
    target="$(realpath "${1:?usage: chroot-run.sh ROOT COMMAND [ARGUMENT...]}")"
    shift
    cp /etc/resolv.conf "$target/etc/resolv.conf"
    exec unshare --mount --propagation private -- "$0" --inside "$target" "$PWD" "$@"
fi

target="$2" folder="$3"
shift 3
mount -t proc proc "$target/proc"
for system in /sys /dev; do
    mount --rbind "$system" "$target$system"
done
for shared in /tmp "$project" "$cache"; do
    mkdir -p "$target$shared"
    mount --bind "$shared" "$target$shared"
done
# The root trusts the certificates that the machine trusts: a machine that
# reaches the package registries through a proxy of its own adds that
# proxy's authority to its list, and npm in the root needs it too.
bundle=/etc/ssl/certs/ca-certificates.crt
if [[ -f "$bundle" && -f "$target$bundle" ]]; then
    mount --bind -o ro "$bundle" "$target$bundle"
fi
# The root's own environment, with what configures this project's runs and
# the time that builds and packs are dated by.
environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive)
while IFS= read -r name; do
    environment+=("$name=${!name}")
done < <(compgen -e | grep -E '^(CI|PORT|SOURCE_DATE_EPOCH|TARSILO_[A-Z_]+|(ASAN|UBSAN)_OPTIONS)$' || true)
exec chroot "$target" /usr/bin/env -i "${environment[@]}" \
    /bin/bash -c '{ cd "$1" 2>/dev/null || cd /; } && shift && exec "$@"' chroot-run "$folder" "$@"
