#!/usr/bin/env bash
# Compares the two saves of each project's save-again scenario below WORK, the runner's work folder: the project
# as the library saved it, and that saved project loaded and saved again. Prints a diff of each pair that differs,
# an element a line, and then how many differ.
#
#     second_saves.sh WORK
#
# Exits 0 when every project saves to itself, and 1 otherwise.
set -euo pipefail
work=$1
export LC_ALL=C

elements() { sed 's/></>\n</g' "$1"; }

saved=0
differing=()
for folder in "$work"/*/save-again/out; do
    [[ -e $folder/saved.xml ]] || continue
    saved=$((saved + 1))
    project=$(basename "$(dirname "$(dirname "$folder")")")
    if ! cmp -s "$folder/saved.xml" "$folder/saved-again.xml"; then
        differing+=("$project")
        diff -u --label "$project/saved.xml" --label "$project/saved-again.xml" \
            <(elements "$folder/saved.xml") <(elements "$folder/saved-again.xml") || true
    fi
done
printf '%d of %d projects save differently the second time\n' "${#differing[@]}" "$saved"
((${#differing[@]} == 0))
