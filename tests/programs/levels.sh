#!/usr/bin/env bash
# Runs pinvale-levels as a developer would. Usage: levels.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
levels=$1/pinvale-levels
unset DISPLAY WAYLAND_DISPLAY

refuses "no list" "$levels" verify nothing
refuses "cannot be read" "$levels" solve nonsense

code=$(grep -o '"code":"[^"]*' "$(dirname "$0")/../../assets/levels/built-in.json" | sed -n '20s/.*"//p')
[[ $(cd / && "$levels" solve "$code") == *'"solution":[{'* ]] || fail "no solution was printed"

"$levels" sheet halloween "$scratch/sheet.png" --count 2
[[ -s $scratch/sheet.png ]] || fail "no sheet was drawn"

# A damaged catalog is a fault to report, not a crash: the program is copied beside a copy of the assets.
mkdir -p "$scratch/copy/bin"
cp "$levels" "$scratch/copy/bin/"
cp -r "$(dirname "$0")/../../assets" "$scratch/copy/"
echo '{"items": [' >"$scratch/copy/assets/service/catalog.json"
status=0
said=$("$scratch/copy/bin/pinvale-levels" verify online 2>&1) || status=$?
[[ $status == 1 && $said == *"pinvale-levels: "*"parse error"* ]] || fail "a damaged catalog ended with $status: $said"
