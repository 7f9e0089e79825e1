#!/usr/bin/env bash
# Serves the web edition's zip (dist/tarsilo-<version>-web.zip, or the one
# named) on 127.0.0.1, as any static web server serves it, and prints the
# address to open. Ends with Ctrl+C.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The newest by version, so that 1.10 comes after 1.9.
zip_file="${1:-$(printf '%s\n' "$root"/dist/tarsilo-*-web.zip | sort -V | tail -n1)}"
[[ -f "$zip_file" ]] || { echo "no web edition in $root/dist; scripts/web.sh makes it" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
unzip -q "$zip_file" -d "$folder"
port="${PORT:-8080}"
echo "Open http://127.0.0.1:$port/ in a browser."
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
