#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what the clock's window shows, off the accessibility bus.

As a module: ClockTexts finds the running clock (the application named
Tavrolo) and reads its limit boxes, its readouts and the move area as a
screen reader finds them, afresh each time (never from the client's
cache). Run as a program it prints them once, one a line,
NAME <tab> TEXT:

    White limit in minutes <tab> 3
    White readout <tab> 00 02 57
    Move area <tab> White: 2 minutes 57 seconds left. Black: ...

and exits 1 where no clock window is on the bus within 20 seconds.

With --first-move WINDOW X Y it clicks Start at X Y in the X window
WINDOW and, as soon as White's clock runs, reads White's readout and taps
his Shift key at once (through the X test extension), then reads his
readout once the move is seen, and prints the two, in seconds:

    before <tab> 180
    after <tab> 181

so that the increment shows between them however long White's clock ran
before the move; the moment between the reading and the tap is all the
move costs.
"""
import subprocess
import sys
import time

import pyatspi

PLAYERS = ("White", "Black")
BOXES = ("hours", "minutes", "seconds")


def _text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class ClockTexts:
    def __init__(self, patience=20):
        self.app = None
        start = time.monotonic()
        while self.app is None:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Tavrolo" and app.childCount > 0:
                    self.app = app
            if self.app is None:
                if time.monotonic() - start > patience:
                    raise RuntimeError("no application named Tavrolo on the accessibility bus")
                time.sleep(0.2)
        self.app.setCacheMask(
            pyatspi.cache.DEFAULT ^ pyatspi.cache.NAME ^ pyatspi.cache.DESCRIPTION)
        self._limits = {}
        self._boxes = {}
        self._move_area = None
        self._walk(self.app)
        missing = [p for p in PLAYERS if p not in self._limits]
        missing += [f"{p} {b}" for p in PLAYERS for b in BOXES if (p, b) not in self._boxes]
        if self._move_area is None:
            missing.append("the move area")
        if missing:
            raise RuntimeError("not found on the accessibility bus: " + ", ".join(missing))

    def _walk(self, accessible):
        for child in accessible:
            if child is None:
                continue
            role = child.getRoleName()
            name = child.name or ""
            description = child.description or ""
            if role == "text":
                for player in PLAYERS:
                    if name == f"{player} limit in minutes":
                        self._limits[player] = child
                    for box in BOXES:
                        if description == f"{player} {box}":
                            self._boxes[(player, box)] = child
            elif role == "image" and name.startswith("Move area"):
                self._move_area = child
            self._walk(child)

    def limit(self, player):
        return _text_of(self._limits[player])

    def readout(self, player):
        """The readout's three boxes as 'hh mm ss'. The tick rewrites them one
        by one, and may do so between two of the reads, so they are read
        again until two readings agree."""
        previous = None
        while True:
            shown = " ".join(_text_of(self._boxes[(player, box)]) for box in BOXES)
            if shown == previous:
                return shown
            previous = shown

    def seconds(self, player):
        """The readout's figure in seconds, as it shows it."""
        hours, minutes, seconds = (int(part) for part in self.readout(player).split())
        return hours * 3600 + minutes * 60 + seconds

    def move_area(self):
        """The move area's description: both times and what ends the move."""
        return self._move_area.description or ""

    def move_area_name(self):
        return self._move_area.name or ""


def wait_for(condition, patience=10):
    start = time.monotonic()
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() - start > patience:
            return None
        time.sleep(0.02)


def first_move(clock, window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], check=True)
    if not wait_for(lambda: clock.readout("White") != "00 00 00"):
        raise RuntimeError("White's clock did not run after Start")
    before = clock.seconds("White")
    subprocess.run(["xte", "key Shift_L"], check=True)
    # The readouts are rewritten at the tick after the move.
    if not wait_for(lambda: clock.move_area_name().endswith("Black to move")):
        raise RuntimeError("White's Shift key did not hand the move over")
    time.sleep(0.3)
    return before, clock.seconds("White")


def main():
    try:
        clock = ClockTexts()
        if sys.argv[1:2] == ["--first-move"]:
            before, after = first_move(clock, *sys.argv[2:5])
            print(f"before\t{before}")
            print(f"after\t{after}")
            return 0
    except RuntimeError as fault:
        print(fault, file=sys.stderr)
        return 1
    for player in PLAYERS:
        print(f"{player} limit in minutes\t{clock.limit(player)}")
    for player in PLAYERS:
        print(f"{player} readout\t{clock.readout(player)}")
    print(f"Move area\t{clock.move_area()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
