#!/usr/bin/env bash
# Compares the two saves of each save-again scenario below WORK, the runner's work folder: the project as the
# library saved it, and that saved project loaded and saved again. Prints a diff of each pair that differs, an
# element a line, and then how many differ.
#
#     second_saves.sh CORPUS WORK
#
# CORPUS/projects.txt says which save-again scenarios each project goes through. Exits 0 when each of them saved
# twice, and each second save is the first but those that still_open names; 1 otherwise, also when there is none.
# Those are printed and counted, but do not fail it yet.
set -euo pipefail
corpus=$1 work=$2
export LC_ALL=C

# An old project's main audio keeps a file that the host declined, which a load of the saved project leaves out;
# the binary road keeps declined and skipped media likewise.
still_open() { [[ $1 == old-*/save-again-declined || $1 == binary/save-again-declined || $1 == binary/save-again-missing-skip ]]; }

elements() { sed 's/></>\n</g' "$1"; }

runs=()
while read -r project _ scenarios; do
    for scenario in $scenarios; do
        [[ $scenario == save-again* ]] && runs+=("$project/$scenario")
    done
done <"$corpus/projects.txt"

saved=0
differing=()
failing=0
for run in "${runs[@]}"; do
    out=$work/$run/out
    [[ -e $out/saved.xml && -e $out/saved-again.xml ]] || continue
    saved=$((saved + 1))
    if ! cmp -s "$out/saved.xml" "$out/saved-again.xml"; then
        differing+=("$run")
        still_open "$run" || failing=$((failing + 1))
        diff -u --label "$run/saved.xml" --label "$run/saved-again.xml" \
            <(elements "$out/saved.xml") <(elements "$out/saved-again.xml") || true
    fi
done
if ((saved != ${#runs[@]} || saved == 0)); then
    echo "only $saved of ${#runs[@]} save-again runs saved twice" >&2
fi
printf '%d of %d projects save differently the second time\n' "${#differing[@]}" "$saved"
((saved == ${#runs[@]} && saved > 0 && failing == 0))
