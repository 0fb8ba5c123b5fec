#!/usr/bin/env bash
# Under an X display, from an empty data folder: how soon the real game's first picture is up, and its peak memory by
# the start screen beside that of a bare SDL window.
# Usage: xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' bench/window.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

now() { date +%s.%N; }

# Whether the middle of the screen shows white: the game's name on its dark backdrop.
showsItsName() {
    import -window root -crop 300x80+490+450 -depth 8 rgb:- 2>/dev/null |
        od -An -v -tu1 -w3 | awk '$1 > 230 && $2 > 230 && $3 > 230 { found = 1 } END { exit !found }'
}

# Where the agree button's centre is on this screen: the 540 x 960 window is centred on 1280 x 1100.
agree=$(printf 'wait 1\ncontrols\n' | "$build/pinvale-drive" | grep -o '"name":"agree"[^}]*')
[[ $agree =~ \"x\":([0-9]+),\"y\":([0-9]+) ]]
agreeX=$((370 + BASH_REMATCH[1])) agreeY=$((70 + BASH_REMATCH[2]))

start=$(now)
"$build/pinvale" --data-dir "$scratch/first" 2>/dev/null &
game=$!
until showsItsName; do sleep 0.02; done
shown=$(now)
# On a busy machine the clock says more than the game's own work: its processor time by then, on all its threads.
cpu=$(awk -v tick="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / tick }' /proc/$game/stat)
echo "first picture: $(awk "BEGIN { printf \"%.2f\", $shown - $start }") s, after $cpu s of processor time" \
    "(each look at the screen takes about 0.25 s)"
kill -TERM $game
wait $game

# Peak memory in MB as /usr/bin/time measures it (the largest resident set).
/usr/bin/time -f %M -o "$scratch/game" "$build/pinvale" --data-dir "$scratch/peak" 2>/dev/null &
timer=$!
sleep 4
xdotool mousemove $agreeX $agreeY click 1
sleep 8
pkill -TERM -P $timer
wait $timer
grep -qs termsAndPolicy "$scratch/peak/services/embedded/preferences.json" || echo "(the game did not take the click)"
/usr/bin/time -f %M -o "$scratch/bare" "$build/pinvale-bare-window" 12
echo "peak, the game to its start screen: $(($(tail -1 "$scratch/game") / 1024)) MB"
echo "peak, a bare SDL window: $(($(tail -1 "$scratch/bare") / 1024)) MB"
