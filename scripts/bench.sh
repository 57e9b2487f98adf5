#!/usr/bin/env bash
# Measures the library against a bare parse and write, and at 10,000 clips against 1,000. Each figure is the best
# of RUNS runs (5); take them on a quiet machine.
#
#     scripts/bench.sh [CASES]
#
# CASES is a pattern for the cases of orvi-bench, such as missing-media, or . for all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

cases=${1:-'everyday|old'}
runs=${RUNS:-5}
clips=10000

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvi-host orvi-bench orvi-floor orvi-make-work >&2
bin=build/release/bin

# Not in the temporary folder, where flushing a file may cost nothing.
work=$(mktemp -d "$PWD/build/bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR=$work/tmp

measure() {
    local name=$1
    shift
    rm -f "$work/saved.xml"
    command time --append --output "$work/runs" --format "$name %e %U %S %M" "$@" "$work/saved.xml" >/dev/null
}

project=$("$bin/orvi-make-work" $clips "$work/everyday")
for ((run = 0; run < runs; ++run)); do
    measure floor "$bin/orvi-floor" "$project"
    measure resave "$bin/orvi-host" resave "$project"
done

# Keeps the least value under each key.
least='function keep(key, value) { if (!(key in best) || value < best[key]) best[key] = value }'

printf '\nA project of %d clips, %d MB\n\n' $clips $(($(stat --format %s "$project") / 1000000))
awk "$least"'
    function row(name, key) {
        printf "%-26s %10.2f %10.2f %8.2f\n", name, best["floor" key], best["resave" key],
            best["resave" key] / best["floor" key]
    }
    { keep($1 "time", $2); keep($1 "cpu", $3 + $4); keep($1 "memory", $5 / 1024) }
    END {
        printf "%-26s %10s %10s %8s\n", "", "floor", "resave", "ratio"
        row("time, s", "time"); row("processor time, s", "cpu"); row("peak memory, MiB", "memory")
    }' "$work/runs"

"$bin/orvi-bench" --benchmark_filter="$cases" --benchmark_repetitions="$runs" \
    --benchmark_enable_random_interleaving=true --benchmark_format=csv >"$work/cases" 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }

printf '\n%-26s %10s %10s %8s\n' 'time, ms' '1,000' '10,000' ratio
awk -F, "$least"'
    $9 == "true" { print "failed: " $1; failed = 1 }
    $1 ~ /iterations:1"$/ {
        split(substr($1, 2), part, "/")
        name = part[1] "/" part[2]
        names[name]
        keep(name part[3], $3 + 0)
    }
    END {
        if (failed) exit 1
        for (name in names) {
            printf "%-26s %10.1f %10.1f %8.2f\n", name, best[name 1000], best[name 10000],
                best[name 10000] / best[name 1000]
        }
    }' "$work/cases" | sort
