#!/usr/bin/env bash
# Under an X display, from an empty data folder: the processor time that the real game takes, on all its threads, while
# its start screen stands still with the window shown.
# Usage: xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' bench/still.sh BUILD_FOLDER [SECONDS [GAME]]
# GAME is another build of the game to measure the same way, such as the one before a change.
set -euo pipefail
build=$(readlink -f "$1")
seconds=${2:-20}
game=${3:-$build/pinvale}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Where a control's centre is on this screen: the 540 x 960 window is centred on 1280 x 1100.
where() {
    local found
    found=$(printf '%s\ncontrols\n' "$2" | "$build/pinvale-drive" | grep -o "\"name\":\"$1\"[^}]*")
    [[ $found =~ \"x\":([0-9]+),\"y\":([0-9]+) ]]
    echo $((370 + BASH_REMATCH[1])) $((70 + BASH_REMATCH[2]))
}
agree=$(where agree 'until I agree')
closeWheel=$(where closeWheel $'until I agree\ntap agree\nuntil "Daily spin"')

ticks() { awk '{ print $14 + $15 }' /proc/$1/stat; }

"$game" --data-dir "$scratch/data" 2>/dev/null &
pid=$!
sleep 4
xdotool mousemove $agree click 1
sleep 8
xdotool mousemove $closeWheel click 1
# The pointer leaves the window, so that nothing hovers.
sleep 2
xdotool mousemove 5 5
sleep 1
before=$(ticks $pid)
sleep "$seconds"
after=$(ticks $pid)
import -window root "$scratch/still.png" 2>/dev/null && cp "$scratch/still.png" "${STILL_SHOT:-/dev/null}" || true
kill -TERM $pid
wait $pid || true
awk -v t="$(getconf CLK_TCK)" -v s="$seconds" -v d=$((after - before)) \
    'BEGIN { printf "still start screen: %.2f s of processor time in %d s, %.3f of a core\n", d / t, s, d / t / s }'
