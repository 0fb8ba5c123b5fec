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

# The program is copied beside a copy of the assets, which it finds, and may overwrite.
mkdir -p "$scratch/copy/bin"
cp "$levels" "$scratch/copy/bin/"
cp -r "$(dirname "$0")/../../assets" "$scratch/copy/"
copy=$scratch/copy/bin/pinvale-levels
assets=$scratch/copy/assets

# A seed remakes the same levels, and another seed others.
remake() {
    "$copy" generate collections --seed "$1" >/dev/null 2>&1 || fail "generate --seed $1 failed"
    cp "$assets/levels/collections.json" "$scratch/$2.json"
}
remake 3 first
remake 3 again
remake 4 other
cmp -s "$scratch/first.json" "$scratch/again.json" || fail "one seed made two sets of levels"
! cmp -s "$scratch/first.json" "$scratch/other.json" || fail "two seeds made the same levels"

# A level remade in its place leaves every other level as it was, and takes its place in the best-of lists.
builtIn=$assets/levels/built-in.json
cp "$builtIn" "$scratch/built-in.json"
codeOf() { sed -n "$2p" "$1" | grep -o '"code":"[^"]*'; }
"$copy" generate built-in --redo 40 >/dev/null 2>&1 || fail "generate --redo failed"
[[ $(diff "$scratch/built-in.json" "$builtIn" | grep -c '^[<>]') == 2 ]] || fail "remaking level 40 changed others"
[[ $(codeOf "$builtIn" 41) != "$(codeOf "$scratch/built-in.json" 41)" ]] || fail "level 40 was not remade"
grep -qF "$(codeOf "$builtIn" 41)" "$assets/levels/best-of-attractive.json" || fail "the best-of place was not refilled"
"$copy" generate built-in --redo 301 >/dev/null 2>&1 && fail "a level beyond the list was remade"

# A level that is shipped twice, told apart only by its hint, is reported as a near-copy.
list=$assets/levels/halloween.json
first=$(sed -n 2p "$list")
sed -i "2a ${first/\"hint\":\"/\"hint\":\"a}" "$list"
said=$("$copy" verify halloween 2>/dev/null) && fail "verify passed a near-copy"
[[ $said == *"halloween 2: it is a near-copy of halloween 1"* ]] || fail "verify said: $said"

# A damaged catalog is a fault to report, not a crash.
echo '{"items": [' >"$assets/service/catalog.json"
status=0
said=$("$copy" verify online 2>&1) || status=$?
[[ $status == 1 && $said == *"pinvale-levels: "*"parse error"* ]] || fail "a damaged catalog ended with $status: $said"
