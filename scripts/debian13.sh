# Runs things on Debian 13: on a Debian 13 machine as they are, elsewhere in
# the cached Debian 13 root (debian13-root.sh) with this clone bound in.
#
#   bash scripts/debian13.sh COMMAND [ARGUMENT...]   runs the command there;
#   source scripts/debian13.sh "$@"                  (first thing in a script)
#                                                    runs the script there.
on_debian13() { [[ "$(. /etc/os-release && echo "$VERSION_CODENAME")" == trixie ]]; }

if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then
    if ! on_debian13; then
        exec bash "${BASH_SOURCE[0]}" bash "$0" "$@"
    fi
    unset -f on_debian13
else
    set -euo pipefail
    if on_debian13; then
        exec "$@"
    fi
    here="$(cd "$(dirname "$0")" && pwd)"
    target="$("$here/debian13-root.sh")"
    exec "$here/chroot-run.sh" "$target" "$@"
fi
