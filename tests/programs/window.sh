#!/usr/bin/env bash
# Starts the real game on the X display, resizes it and agrees to the terms with the mouse; ends it once with SIGTERM
# and once by closing its window, each time from another working folder. Without a sound device it prints nothing.
# Usage: xvfb-run window.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
game=$1/pinvale
desktop="python3 $(dirname "$0")/window.py"
data=$scratch/data
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
[[ $("$game" --version) == "Pinvale "[0-9]* ]] || fail "--version"
refuses --no-such-option "$game" --no-such-option
refuses "data folder" "$game" --data-dir /dev/null/pinvale
refuses URL "$game" --data-dir "$data" --server ftp://example.org
refuses "display" env -u DISPLAY "$game" --data-dir "$data"

button=$(printf 'wait 1\ncontrols\n' | "$1/pinvale-drive" | grep -o '"name":"agree"[^}]*')
[[ $button =~ \"x\":([0-9]+),\"y\":([0-9]+) ]] || fail "no button to agree with"
# In a window of 900 x 480 the screen is at half size, 315 pixels from the left.
x=$((315 + BASH_REMATCH[1] / 2))
y=$((BASH_REMATCH[2] / 2))

# start FOLDER: starts the game there, and waits until its window shows more than a plain colour.
start() {
    (cd "$1" && exec "$game" --data-dir "$data") 2>"$scratch/log" &
    pid=$!
    eventually shown
}
shown() {
    window=$(xdotool search --onlyvisible --name '^Pinvale$' 2>/dev/null) && (($($desktop colours "$window") > 20))
}
# end: the game must end by itself, with 0 and no error in its log.
end() {
    local status=0
    eventually ended
    wait $pid || status=$?
    ((status == 0)) || fail "the game ended with $status: $(cat "$scratch/log")"
    ! grep '\[error\]' "$scratch/log" || fail "the game logged errors"
}

ended() { ! kill -0 $pid 2>/dev/null; }

agreed() {
    xdotool windowsize "$window" 900 480 mousemove --window "$window" $x $y click 1
    grep -qs termsAndPolicy "$data"/services/embedded/preferences.json
}
# The machine's own sound library, which finds no device here and must not say so on the terminal.
SDL_AUDIODRIVER=alsa start /
eventually agreed
refuses "another Pinvale" "$game" --data-dir "$data"
kill -TERM $pid
end
[[ ! -s $scratch/log ]] || fail "the game printed: $(head -c 300 "$scratch/log")"

start "$scratch"
$desktop close "$window"
end
