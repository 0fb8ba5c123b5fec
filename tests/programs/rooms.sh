#!/usr/bin/env bash
# Two games on one server race for a pot, first as a match and then in a private room.
# Usage: rooms.sh FOLDER_OF_THE_PROGRAMS
source "$(dirname "$0")/checks.sh"
programs=$1
unset DISPLAY WAYLAND_DISPLAY

(cd / && exec "$programs/pinvale-server" --db "$scratch/db" --port 0) >"$scratch/server.log" 2>&1 &
eventually grep -q 'http://' "$scratch/server.log"
url=$(grep -o -m1 'http://[0-9.:]*' "$scratch/server.log")
"$programs/pinvale-server" admin --db "$scratch/db" set maxStartTime 40

# play PLAYER OPTION...: runs the commands on standard input in that player's game.
play() {
    "$programs/pinvale-drive" --server "$url" --data-dir "$scratch/$1" "${@:2}" >"$scratch/$1.json" ||
        fail "$1: $(grep -m1 '"ok":false' "$scratch/$1.json")"
}
say() { printf '%s\n' "$@"; }
reachStartScreen() { say 'until Versus 60' 'wait 2'; }

joinWithNameAndCoins() {
    {
        say 'until I agree' 'wait 1' 'tap agree' 'until Spin 60' 'wait 1' 'tap closeWheel' 'wait 1'
        say 'tap editUsername' 'wait 1' 'tap closeMessage' 'tap nicknameInput' "type $1" 'tap confirmNickname' 'wait 1'
        say 'tap coins' 'wait 1' 'tap watchForCoins' 'wait 15' 'tap watchForCoins' 'wait 15'
    } | play "$1"
}

expectCoins() {
    { reachStartScreen && say texts; } | play "$1"
    grep -q "\"$2\"" "$scratch/$1.json" || fail "$1 should have $2: $(tail -1 "$scratch/$1.json")"
}

# race PLAYER CLOCK COMMAND...: enters a room by the commands, and shoots once the race's clock shows CLOCK.
race() {
    {
        reachStartScreen
        say 'tap versus' 'wait 1' "${@:3}" "until \"$2\" 90" solve 'until Results 30' 'wait 10' texts 'tap closeResults'
    } | play "$1" --realtime
}

joinWithNameAndCoins Ann
joinWithNameAndCoins Bob

race Ann 00:0 'tap findMatch' 'until Bob 60' &
race Bob 00:09: 'tap findMatch' 'until Ann 60'
wait $!
expectCoins Ann 150
expectCoins Bob 50

race Ann 00:09: 'tap privateRooms' 'tap newRoom' 'wait 1' 'tap createRoom' &
race Bob 00:0 'tap privateRooms' 'tap hostName' 'type Ann' 'key enter' 'until Join 60' 'tap joinRoom'
wait $!
expectCoins Ann 100
expectCoins Bob 100
