#!/usr/bin/env bash
# Builds Pinvale and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/scripts/build.sh" release pinvale
exec "$root/build/pinvale" "$@"
