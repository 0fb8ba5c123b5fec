#!/usr/bin/env python3
"""Plays the game through pinvale-drive for a stretch of game time and prints its memory as it goes.

Usage: bench/long-play.py build/pinvale-drive [MINUTES] [-v] [--draw] [--realtime] [--only=levels,classic,...]
-v names the commands that failed; --draw draws the screen after each part, as a window would; --realtime plays at the
pace of a person rather than as fast as the driver can; --only plays only those parts of each round (levels, classic,
feed, editor, shop). At the end it prints the peak resident memory.

Each round plays a level of the list, a classic room, the feed, a new level in the editor (deleted again), then the
shop and the collections, and ends on the start screen. After each round it prints the minutes of game time played, the
driver's resident memory in MB, and the part of it that no file backs (the heap, mostly). A round that grows the memory
for good shows as rising last columns.
"""
import json
import random
import subprocess
import sys
import tempfile

drive, minutes = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2][0] != "-" else 30
pace = ["--realtime"] if "--realtime" in sys.argv else []
game = subprocess.Popen([drive, *pace, "--seed", "5", "--now", "2026-03-04T12:00:00Z"], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, text=True, bufsize=1)
played = 0.0
pictures = tempfile.TemporaryDirectory()
rng = random.Random(5)


def send(line):
    global played
    words = line.split()
    if words[0] == "wait":
        played += float(words[1])
    elif words[0] == "drag" and len(words) == 6:
        played += float(words[5])
    game.stdin.write(line + "\n")
    reply = json.loads(game.stdout.readline())
    if not reply["ok"] and "-v" in sys.argv:
        print(f"  {line}: {reply['error']}", file=sys.stderr)
    return reply


def run(*lines):
    for line in lines:
        send(line)


def resident_mb(field="VmRSS"):
    with open(f"/proc/{game.pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024


def shots(count):
    for _ in range(count):
        x, y = rng.randint(150, 390), rng.randint(650, 850)
        run(f"drag 270 760 {x} {y} 0.3", "wait 4")


def go_home():
    """Leaves whatever is open by its way out, as a player would."""
    for _ in range(8):
        names = [control["name"] for control in send("controls")["controls"]]
        if "versus" in names:
            return
        ways_out = ("close", "closePublishMessageButton", "stopTest", "home", "back", "closeClassicMenu")
        way_out = next((name for name in ways_out if name in names), None)
        run(f"tap {way_out}" if way_out else "key escape", "wait 1")


run("until I agree", "wait 1", "tap agree", 'until "Daily spin"', "tap closeWheel", "wait 1")
print("round minutes resident_MB anonymous_MB", flush=True)
print(0, 0.0, round(resident_mb(), 1), round(resident_mb("RssAnon"), 2), flush=True)
def levels(round_):
    run("tap levels", "wait 1", f"tap level{round_ % 16 + 1}", "wait 1", "solve", "wait 3")
    shots(3)
    go_home()


def classic(round_):
    run("tap classic", "wait 1", "tap playClassic", "wait 2")
    shots(6)
    go_home()


def feed(round_):
    run("tap userLevels", "wait 2")
    for _ in range(4):
        run("drag 270 800 270 200 0.3", "wait 2")
        shots(1)
    run("tap reload", "wait 2")
    go_home()


def editor(round_):
    run("tap editor", "wait 1", "tap createLevels", "wait 1", "tap newLevel", "wait 2")
    for kind in ("addWall", "addPeg", "addTriangle", "addMirror", "addLever"):
        run("tap catalogButton", "wait 1", f"tap {kind}", "wait 1")
        run(f"drag 270 480 {rng.randint(100, 440)} {rng.randint(250, 750)} 0.3", "wait 1", "tap deselect", "wait 1")
    run("tap undoButton", "wait 1", "tap deselect", "wait 1", "tap testPlay", "wait 2")
    shots(2)
    # Back in the list, the level goes again, so that each round starts from the same files.
    run("tap stopTest", "wait 1", "tap back", "wait 2", "tap deleteLevel", "wait 1", "tap confirmDelete", "wait 1")
    go_home()


def shop(round_):
    run("tap shop", "wait 2", "tap ballsTab", "wait 1", "tap back", "wait 1")
    run("tap collections", "wait 2")
    go_home()


parts = [levels, classic, feed, editor, shop]
chosen = next((argument for argument in sys.argv[2:] if argument.startswith("--only=")), None)
if chosen:
    parts = [part for part in parts if part.__name__ in chosen[len("--only="):].split(",")]
round_ = 0
while played < minutes * 60:
    round_ += 1
    for part in parts:
        part(round_)
        if "--draw" in sys.argv:
            send(f"shot {pictures.name}/{part.__name__}.png")
    print(round_, round(played / 60, 1), round(resident_mb(), 1), round(resident_mb("RssAnon"), 2), flush=True)

print("peak resident MB", round(resident_mb("VmHWM"), 1), flush=True)
game.stdin.close()
game.wait()
