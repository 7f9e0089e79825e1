#!/usr/bin/env bash
# Records the SHA-256 sum of each file named in the SHA256SUMS beside it,
# in place of an earlier line for the same name, as the scripts that write
# dist/ do for each artefact as they write it. Runs that write into one
# folder at the same time take turns.
#
#   bash scripts/checksum.sh FILE...
set -euo pipefail
for file in "$@"; do
    folder="$(dirname "$(realpath "$file")")" name="$(basename "$file")"
    (
        flock 9
        sums="$folder/SHA256SUMS"
        { [[ ! -f "$sums" ]] || awk -v name="$name" '$2 != name' "$sums"
          (cd "$folder" && sha256sum "$name"); } | LC_ALL=C sort -k2 >"$sums.new"
        mv "$sums.new" "$sums"
    ) 9>"$folder/.SHA256SUMS.lock"
done
