# Sourced by the scripts that pack an edition, with `root` set: makes the
# folder `stage`, removed when the script ends, holding the licence and the
# notices as text files beside what the script puts there.
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$root/THIRD-PARTY-NOTICES.md" "$stage/THIRD-PARTY-NOTICES.txt"
