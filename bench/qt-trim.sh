#!/usr/bin/env bash
# What leaving out the unused widget features saves in building the static
# Qt of the Windows edition: configures it twice in temporary folders, with
# all its options and without the unused-widget part, and prints how many
# commands and how many C/C++ compilations each build would run. Nothing is
# built.
#
#   bash bench/qt-trim.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/debian13.sh"
source_dir="$("$root/scripts/qt-source.sh")"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarsilo-qt-trim.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Prints "commands compilations" of a configured build folder.
count_steps() {
    local commands
    commands="$(ninja -C "$1" -t commands)"
    printf '%s %s\n' "$(wc -l <<<"$commands")" "$(grep -cE ' -c [^ ]+\.(c|cpp|cc)( |$)' <<<"$commands")"
}

configure_in() {
    local folder="$1"; shift
    mkdir -p "$folder"
    (cd "$folder" && qt_configure "$source_dir" "$folder/prefix" "$@" >"$folder.log" 2>&1) \
        || { tail -n 30 "$folder.log" >&2; exit 1; }
}

editions=(windows)
printf '%-8s %-9s %9s %13s\n' edition options commands compilations
for edition in "${editions[@]}"; do
    source "$root/scripts/qt-options.sh" "$edition"
    all_options=()
    for option in "${qt_options[@]}"; do
        [[ " ${qt_unused_widgets[*]} " == *" $option "* ]] || all_options+=("$option")
    done
    configure_in "$work/$edition-trimmed" "${qt_options[@]}"
    configure_in "$work/$edition-all" "${all_options[@]}"
    read -r trimmed_commands trimmed_compilations < <(count_steps "$work/$edition-trimmed")
    read -r all_commands all_compilations < <(count_steps "$work/$edition-all")
    printf '%-8s %-9s %9d %13d\n' "$edition" all "$all_commands" "$all_compilations" \
        "$edition" trimmed "$trimmed_commands" "$trimmed_compilations"
    printf '%-8s %-9s %8d%% %12d%%\n' "$edition" saved \
        "$(( (all_commands - trimmed_commands) * 100 / all_commands ))" \
        "$(( (all_compilations - trimmed_compilations) * 100 / all_compilations ))"
done
