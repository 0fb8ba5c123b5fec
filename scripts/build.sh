#!/usr/bin/env bash
# Installs whatever is missing, then configures and builds a preset.
# Usage: scripts/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -v '^#' scripts/packages.txt | xargs -n1)

if ((${#missing[@]})); then
    as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing: ${missing[*]}. Run this once as root, or install sudo." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

folder=build
[[ $preset == release ]] || folder=build-$preset

options=()
[[ -z ${CI:-} ]] || options=(-DPINVALE_WERROR=ON)
cmake --preset "$preset" "${options[@]}" --log-level=WARNING >/dev/null
cmake --build "$folder" ${1:+--target "$@"}
