#!/bin/sh
# Runs clang-tidy with the project's .clang-tidy over the sources of a configured build, and fails on any finding.
#   scripts/tidy.sh [BUILD_DIR] [PATH_REGEX]    by default build-quick, and every source of src/, apps/ and tools/
# JOBS sets how many run at once (3). A whole run takes long: pass a regex, such as 'src/backend/', while working.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-quick}
only=${2:-/(src|apps|tools)/}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build: configure it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The precompiled headers are GCC's, which clang cannot read; clang gets the plain headers instead.
script=""
for header in $(grep -o -- '-include [^ ]*cmake_pch\.hxx' "$build/compile_commands.json" | cut -d' ' -f2 | sort -u); do
    plain="$work/$(basename "$(dirname "$header")").hxx"
    cp "$header" "$plain"
    script="$script;s#$header#$plain#g"
done
sed "${script#;}" "$build/compile_commands.json" >"$work/compile_commands.json"

sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$work/compile_commands.json" | grep "^$root/" | grep -E -- "$only" |
    sort -u >"$work/files"
echo "clang-tidy over $(wc -l <"$work/files") sources" >&2
# GCC's warning options are unknown to clang.
xargs -P "${JOBS:-3}" -I{} clang-tidy -p "$work" --quiet --extra-arg=-Wno-unknown-warning-option {} <"$work/files" \
    2>/dev/null >"$work/findings" || true
# A header's findings come once for each source that includes it.
grep -E ': (warning|error):' "$work/findings" | sort -u >"$work/unique" || true
cat "$work/unique"
[ ! -s "$work/unique" ] || { echo "$(wc -l <"$work/unique") findings" >&2; exit 1; }
