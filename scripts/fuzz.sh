#!/usr/bin/env bash
# Builds the fuzz targets, replays each one's corpus, then fuzzes each for SECONDS (30) at the same time.
# What a run finds is kept in build/fuzz/findings/TARGET/; add it to fuzz/corpus/TARGET/ once it is mended.
#
#     scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}

scripts/install-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

bin=build/fuzz/bin
findings=build/fuzz/findings
pids=()
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    echo "Replaying and fuzzing ${target}_fuzzer for $seconds s"
    # New inputs go to a folder of the run's own, so the committed corpus stays as it is.
    mkdir -p "$findings/$target" "$findings/$target.grown"
    "$bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target/" "$findings/$target.grown" "$corpus" \
        >"$findings/$target.log" 2>&1 &
    pids+=("$!:$target")
done

failed=0
for entry in "${pids[@]}"; do
    if ! wait "${entry%%:*}"; then
        target=${entry#*:}
        echo "${target}_fuzzer found a fault:" >&2
        tail -n 40 "$findings/$target.log" >&2
        failed=1
    fi
done
exit $failed
