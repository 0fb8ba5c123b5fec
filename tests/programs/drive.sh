#!/usr/bin/env bash
# Runs pinvale-drive as a script would. Usage: drive.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
drive=$1/pinvale-drive
unset DISPLAY WAYLAND_DISPLAY

refuses --now "$drive" --now yesterday

play() {
    printf '%s\n' 'until I agree' 'wait 1' 'tap agree' 'until Spin 30' 'wait 1' 'texts' "shot $scratch/$1.png" |
        "$drive" --seed 7 --now 2026-03-04T12:00:00Z >"$scratch/$1.json"
}
play first || fail "$(cat "$scratch/first.json")"
play second
[[ $(grep -c '^{"ok":true' "$scratch/first.json") == 7 ]] || fail "not one answer a command"
cmp "$scratch"/{first,second}.json && cmp "$scratch"/{first,second}.png || fail "a seeded run did not repeat"

# The art is found from the program, whatever the working folder and however the program is reached.
ln -s "$drive" "$scratch/linked-drive"
(cd / && printf 'until I agree\n' | "$scratch/linked-drive" >/dev/null) || fail "started from / through a link"

if printf 'tap nothing\nwait 0\n' | "$drive" >"$scratch/failed.json"; then fail "a failed command ended with 0"; fi
[[ $(grep -c '^{"ok":false' "$scratch/failed.json") == 1 ]] || fail "$(cat "$scratch/failed.json")"

# A game killed just after a solve keeps it, though the next level has not slid in yet.
commands=('until I agree' 'wait 1' 'tap agree' 'until Spin 30' 'wait 1' 'tap closeWheel' 'wait 1' 'tap levels'
    'wait 1' 'tap level1' 'wait 1' 'solve' 'wait 0.1')
coproc solver { exec "$drive" --data-dir "$scratch/killed" --seed 7 2>/dev/null; }
printf '%s\n' "${commands[@]}" >&"${solver[1]}"
for _ in "${commands[@]}"; do read -r -t 60 answer <&"${solver[0]}" && [[ $answer == '{"ok":true'* ]] ||
    fail "before the kill: $answer"; done
# The game stands still between commands, so only the solve itself can have stored the level as solved.
solvedOnDisk() { grep -qs '^  "0": 2,$' "$scratch/killed/services/embedded/preferences.json"; }
for _ in {1..50}; do solvedOnDisk && break || sleep 0.2; done
{ kill -KILL "$solver_PID" && wait "$solver_PID"; } 2>/dev/null || true
solvedOnDisk || fail "the solve was lost in the kill"
