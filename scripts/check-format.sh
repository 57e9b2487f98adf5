#!/usr/bin/env bash
# Fails when a source is not formatted as .clang-format says. With --fix, formats it instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
if [[ ${1:-} == --fix ]]; then
    mode=(-i)
fi

find bench examples fuzz include src standin tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format-16 "${mode[@]}"
