#!/usr/bin/env bash
# Builds everything and runs all tests. Options go to CTest; try -R Physics.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/scripts/build.sh" release
exec ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
