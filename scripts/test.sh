#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#
#     scripts/test.sh [release|debug|sanitize [ctest options]]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
