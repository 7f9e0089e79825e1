# Sourced by the scripts that pack an edition, with `root` set: makes the
# folder `stage`, removed when the script ends, holding the licence and the
# notices as text files beside what the script puts there, and zip_stage,
# which packs it.
source "$root/scripts/source-date.sh"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$root/THIRD-PARTY-NOTICES.md" "$stage/THIRD-PARTY-NOTICES.txt"

# Zips every file of the stage into ZIP-FILE the same way whenever it runs:
# entries sorted by name, each dated by the commit (in UTC, as zip writes
# local times) with the same mode, and no extra fields.
zip_stage() {
    local zip_file="$1"
    rm -f "$zip_file"
    find "$stage" -type f -exec chmod 0644 {} + -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
    (cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file")
}
