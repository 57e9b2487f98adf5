#!/usr/bin/env bash
# Runs the projects of the harness's corpus through the library of BASE, a git revision, and through that of the
# working tree, and prints every record that differs; then every project whose second save, by the working
# tree's library from its own first save, differs from the first.
#
#     scripts/compare.sh BASE
#
# BASE's library is built in build/compare/base-REVISION, once; the corpus and the runner are the working tree's, so only the
# library changes. tests/compare/runner/scenario.h says what each scenario does. Exits 0 whatever differs, and
# non-zero only when something could not be built or run.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

if (($# != 1)); then
    echo "usage: scripts/compare.sh BASE" >&2
    exit 2
fi
base=$(git rev-parse --verify --quiet "$1^{commit}") || { echo "compare.sh: no revision $1" >&2; exit 2; }

work=$PWD/build/compare
source=$work/base-${base:0:12}
rm -rf "$work/corpus"
if [[ ! -e $source/build/release/lib/liborvimgr.so ]]; then
    rm -rf "$source"
    mkdir -p "$source"
    git archive "$base" | tar -x -C "$source"
fi

if ! git diff --quiet "$base" -- include; then
    echo "Note: include/ differs from $1; the runner speaks the working tree's interface." >&2
fi

cmake --preset release >/dev/null
cmake --build --preset release --target orvimgr orvi-compare-corpus orvi-compare-run >&2
(cd "$source" && cmake --preset release -DORVI_DEVELOP=OFF >/dev/null && cmake --build --preset release --target orvimgr >&2)

bin=build/release/bin
started=$(date +%s)
"$bin/orvi-compare-corpus" "$work/corpus"
"$bin/orvi-compare-run" "$source/build/release/lib/liborvimgr.so" "$work/corpus" "$work/base" >/dev/null
"$bin/orvi-compare-run" build/release/lib/liborvimgr.so "$work/corpus" "$work/new" >/dev/null

records=0
differing=0
while IFS= read -r record; do
    records=$((records + 1))
    if ! diff -q "$work/base/records/$record" "$work/new/records/$record" >/dev/null 2>&1; then
        differing=$((differing + 1))
        diff -u --label "base/$record" --label "new/$record" \
            "$work/base/records/$record" "$work/new/records/$record" || true
    fi
done < <(cd "$work" && { find base/records new/records -name '*.txt' | sed 's|^[a-z]*/records/||'; } | sort -u)

echo
second_saves=$(tests/compare/second_saves.sh "$work/corpus" "$work/new/work" 2>&1 || true)
echo "$second_saves"

projects=$(wc -l <"$work/corpus/projects.txt")
printf '\n%d projects, %d records, %d differ from %s; %s (%d s)\n' "$projects" "$records" "$differing" "$1" \
    "${second_saves##*$'\n'}" $(($(date +%s) - started))
