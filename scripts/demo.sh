#!/usr/bin/env bash
# Installs what is missing, builds, shows a small project, saves it again and shows that.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target orvi-host

host=build/release/bin/orvi-host
demo=build/demo
mkdir -p "$demo"
cp examples/sample_project.xml "$demo/harbour.xml"
# The stand-in engine goes by a file's extension, so empty files do for media.
touch "$demo/boats.mp4" "$demo/waltz.wav" "$demo/lighthouse.png"

run() {
    printf '\n$ %s\n' "$*"
    "$@"
}

run "$host" show "$demo/harbour.xml"
run "$host" resave "$demo/harbour.xml" "$demo/harbour-saved.xml"
run "$host" show "$demo/harbour-saved.xml"
