#!/usr/bin/env bash
# Installs the release build into an empty folder and uses it as a host's developer would. It needs the
# release build in build/release, and clang++-16 beside g++.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -f build/release/cmake_install.cmake || ! -e build/release/lib/liborvimgr.so ]]; then
    echo "There is no release build: run 'cmake --preset release && cmake --build --preset release' first." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install build/release --prefix "$prefix" >/dev/null

expect_sample_media() {
    diff <("$@" examples/sample_project.xml | sort) <(printf '%s\n' boats.mp4 lighthouse.png waltz.wav)
}

echo "A host builds and runs with find_package"
cmake -S examples/minimal -B "$work/host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/host" >/dev/null
expect_sample_media "$work/host/used-media"

echo "A host builds and runs with pkg-config"
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name orvimgr.pc)")
read -ra flags <<<"$(pkg-config --cflags --libs orvimgr)"
g++ -std=c++20 examples/minimal/used_media.cpp "${flags[@]}" -o "$work/used-media"
expect_sample_media env LD_LIBRARY_PATH="$(pkg-config --variable=libdir orvimgr)" "$work/used-media"

for compiler in g++ clang++-16; do
    echo "Each public header compiles alone with $compiler"
    find "$prefix/include" -name '*.h' -printf '#include <%P>\0' |
        xargs -0 -n 1 -P "$(nproc)" bash -c \
            '"$0" -std=c++20 -Wall -Wextra -Wconversion -Werror -fsyntax-only -I "$1" -x c++ - <<<"$2"' \
            "$compiler" "$prefix/include"
done

echo "The README shows that host as it is"
diff <(sed -n '/^```cpp$/,/^```$/p' README.md | sed '1d;$d') examples/minimal/used_media.cpp
