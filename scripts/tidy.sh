#!/bin/sh
# Runs clang-tidy with the project's .clang-tidy over the sources of a configured build.
#   scripts/tidy.sh [BUILD_DIR] [-- FILE_REGEX ...]    BUILD_DIR defaults to build-quick; the findings go to stdout.
# The build's precompiled headers are made by GCC, which clang cannot read, so clang is given the plain headers.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-quick}
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build; configure it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=""
for header in $(grep -o -- '-include [^ ]*cmake_pch\.hxx' "$build/compile_commands.json" | cut -d' ' -f2 | sort -u); do
    plain="$work/$(basename "$(dirname "$header")").hxx"
    cp "$header" "$plain"
    script="$script;s#$header#$plain#g"
done
sed "${script#;}" "$build/compile_commands.json" >"$work/compile_commands.json"

[ $# -gt 0 ] || set -- "$root/(src|apps|tools)/"
run-clang-tidy -quiet -p "$work" -j "${JOBS:-3}" -extra-arg=-Wno-unknown-warning-option "$@"
