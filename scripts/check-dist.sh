#!/usr/bin/env bash
# Checks dist/ (or the folder named): every artefact there has its line in
# SHA256SUMS, written when it was made (checksum.sh), and still has that sum,
# so that nothing was left unsummed or overwritten since.
#
#   bash scripts/check-dist.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/dist}"
cd "$folder"
unsummed="$(comm -23 <(find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name '.*' -printf '%P\n' | LC_ALL=C sort) \
                     <(awk '{ print $2 }' SHA256SUMS | LC_ALL=C sort))"
[[ -z "$unsummed" ]] || { echo "no checksum in $folder/SHA256SUMS for:" $unsummed >&2; exit 1; }
sha256sum --quiet -c SHA256SUMS
echo "every artefact in $folder has its checksum"
