#!/usr/bin/env bash
# Installs what building and running the program need, builds the program
# alone, and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --program
"$root/scripts/build.sh" --program
# Outside a desktop session (a console, ssh) no runtime folder is named.
# Qt then warns and falls back to a folder of its own; naming the session's
# folder where login made one, or else that same fallback, keeps it quiet.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="/run/user/$(id -u)"
    if [[ ! -d "$XDG_RUNTIME_DIR" ]]; then
        XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
        mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    fi
    export XDG_RUNTIME_DIR
fi
exec "$root/build/tarsilo" "$@"
