#!/usr/bin/env python3
"""Plays the real game's window with the mouse, as a person would, under an X display (xdotool and ImageMagick).

Usage: hand.py COMMAND ... (each on the window named Pinvale; points are the game's logical pixels, 540 x 960)
  tap X Y                    a click
  drag X0 Y0 X1 Y1 [S]       press, move in steps for S seconds (0.3 by default), release
  pull LEVEL [LIST] [Y]      the stored solution of a built-in level (1 is the first), or of a level of
                             assets/levels/LIST.json, with the camera at rest Y world units above the level's
                             middle (0 by default and in a race, 0.1 in a speedrun)
  size W H                   resizes the window, and moves it to the top left so that all of it is on the screen
  shot FILE.png              the whole X screen, as the player sees it
"""
import json
import pathlib
import subprocess
import sys
import time

SCREEN = (540, 960)
# The camera shows 2 x 5.4 world units from top to bottom on a 9:16 screen, centred on the level in play.
UNITS_HIGH = 2 * 5.4
LEVELS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "levels"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True).stdout


def window():
    found = xdotool("search", "--onlyvisible", "--name", "^Pinvale$").split()
    if not found:
        sys.exit("no Pinvale window")
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", found[0]).split())
    return found[0], {key: int(value) for key, value in geometry.items() if key != "WINDOW"}


def onWindow(point):
    """Where a logical point is on the X screen: the screen is scaled to fit the window and centred in it."""
    _, geometry = window()
    scale = min(geometry["WIDTH"] / SCREEN[0], geometry["HEIGHT"] / SCREEN[1])
    cornerX = (geometry["WIDTH"] - SCREEN[0] * scale) // 2
    cornerY = (geometry["HEIGHT"] - SCREEN[1] * scale) // 2
    return (round(geometry["X"] + cornerX + point[0] * scale), round(geometry["Y"] + cornerY + point[1] * scale))


def worldToScreen(point, cameraY=0.0):
    pixelsPerUnit = SCREEN[1] / UNITS_HIGH
    return (SCREEN[0] / 2 + point[0] * pixelsPerUnit, SCREEN[1] / 2 - (point[1] - cameraY) * pixelsPerUnit)


def tap(x, y):
    xdotool("mousemove", *onWindow((float(x), float(y))), "click", 1)


def drag(x0, y0, x1, y1, seconds=0.3, hold=0.0):
    start, end = (float(x0), float(y0)), (float(x1), float(y1))
    xdotool("mousemove", *onWindow(start), "mousedown", 1)
    steps = 12
    for step in range(1, steps + 1):
        time.sleep(float(seconds) / steps)
        at = tuple(a + (b - a) * step / steps for a, b in zip(start, end))
        xdotool("mousemove", *onWindow(at))
    time.sleep(float(hold))
    xdotool("mouseup", 1)


def pull(level, listName="built-in", cameraY="0"):
    levels = [json.loads(line.rstrip(",")) for line in (LEVELS / f"{listName}.json").read_text().splitlines()
              if line.startswith("{")]
    for gesture in levels[int(level) - 1]["solution"]:
        if gesture["time"] > 0:
            time.sleep(gesture["time"])
        press, release = (worldToScreen(gesture[key], float(cameraY)) for key in ("press", "release"))
        drag(*press, *release, 0.25, gesture["hold"])


def size(width, height):
    identifier, _ = window()
    xdotool("windowsize", identifier, width, height, "windowmove", identifier, 0, 0)


def shot(file):
    subprocess.run(["import", "-window", "root", file], check=True)


def main():
    commands = {"tap": tap, "drag": drag, "pull": pull, "size": size, "shot": shot}
    if len(sys.argv) < 2 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](*sys.argv[2:])


main()
