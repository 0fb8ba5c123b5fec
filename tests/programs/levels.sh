#!/usr/bin/env bash
# Runs pinvale-levels as a developer would. Usage: levels.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
levels=$1/pinvale-levels
unset DISPLAY WAYLAND_DISPLAY

refuses "no list" "$levels" verify nothing
refuses "cannot be read" "$levels" solve nonsense

code=$(grep -o '"code":"[^"]*' "$(dirname "$0")/../../assets/levels/built-in.json" | sed -n '20s/.*"//p')
[[ $("$levels" solve "$code") == *'"solution":[{'* ]] || fail "no solution was printed"

"$levels" sheet halloween "$scratch/sheet.png" --count 2
[[ -s $scratch/sheet.png ]] || fail "no sheet was drawn"
