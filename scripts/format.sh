#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format, naming each file that
# does not; with --apply, formats them in place. Other releases' clang-format
# lay the same code out differently, so only version 14 (Debian 12's) counts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
apply=false
[[ "${1:-}" == --apply ]] && apply=true

version="$(clang-format --version)"
if [[ "$version" != *" version 14."* ]]; then
    echo "format.sh: needs clang-format 14, not: $version" >&2
    exit 2
fi

cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if $apply; then
    clang-format -i "${sources[@]}"
    exit 0
fi
unformatted=()
for source in "${sources[@]}"; do
    clang-format "$source" | cmp -s "$source" - || unformatted+=("$source")
done
if ((${#unformatted[@]})); then
    echo "Not as .clang-format lays them out (bash scripts/format.sh --apply formats them):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
