#!/usr/bin/env bash
# Runs the harness's corpus twice through one library, in two folders, and fails when any record differs or any
# scenario crashed, hung or could not run.
#
#     deterministic.sh CORPUS-WRITER RUNNER LIBRARY FOLDER
set -euo pipefail
writer=$1 runner=$2 library=$3 folder=$4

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
echo "$records records, the same in both runs"
rm -rf "$folder"
