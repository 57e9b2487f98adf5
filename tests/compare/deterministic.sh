#!/usr/bin/env bash
# Runs the harness's corpus twice through one library, in two folders, and fails when any record differs, any
# scenario crashed, hung or could not run, or a project that the library saved saves differently the second time
# (second_saves.sh).
#
#     deterministic.sh CORPUS-WRITER RUNNER LIBRARY FOLDER
set -euo pipefail
writer=$1 runner=$2 library=$3 folder=$4
here=$(dirname "$0")

rm -rf "$folder"
"$writer" "$folder/corpus"
"$runner" "$library" "$folder/corpus" "$folder/first" >/dev/null
"$runner" "$library" "$folder/corpus" "$folder/second" >/dev/null
records=$(find "$folder/first/records" -name '*.txt' | wc -l)
if ((records == 0)); then
    echo "no records were written" >&2
    exit 1
fi
if grep -rl '^## The scenario \(stopped\|failed\)' "$folder/first/records"; then
    echo "these scenarios did not end well" >&2
    exit 1
fi
diff -r "$folder/first/records" "$folder/second/records"
if ! second_saves=$("$here/second_saves.sh" "$folder/corpus" "$folder/first/work" 2>&1); then
    echo "$second_saves" >&2
    exit 1
fi
echo "${second_saves##*$'\n'}"
echo "$records records, the same in both runs"
rm -rf "$folder"
