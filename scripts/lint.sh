#!/usr/bin/env bash
# Fails when clang-tidy, as .clang-tidy says, finds anything in src, standin or examples.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -f build/release/compile_commands.json ]]; then
    cmake --preset release >/dev/null
fi

root=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$PWD")
# The compile commands are GCC's, and clang does not know all of its warning options.
run-clang-tidy-16 -p build/release -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "^$root/(src|standin|examples)/"
