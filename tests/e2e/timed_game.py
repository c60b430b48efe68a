#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays moves on a clock started with an increment and a delay, and reads
each increment off the readouts.

Usage: timed_game.py WINDOW X Y BASE INCREMENT DELAY MOVES

The clock, in the X window WINDOW, plays BASE seconds with INCREMENT
seconds added a move and a delay of DELAY seconds, and stands before
Start, White on move. This script clicks Start, at X Y in the window. The
players
hand the move to each other with their Shift keys, through the X server's
test extension (xte), MOVES moves in all, each as soon as the last one is
seen on the readouts. After each move the mover's readout, which stands
still until his next turn, must show his time before the move with the
increment added, less what his turn took beyond the delay: to the second,
exactly the increment more while every turn is shorter than the delay, as
the players' quick moves are. A turn that a loaded machine makes longer
(this script measures it) is held to the range its length allows, which
without the increment would be missed. Also checks that the readout of the
player on move stands still during his delay.

Prints one line a check and exits 1 where any failed.
"""
import math
import subprocess
import sys
import time

# The tests leave nothing in the tree, no compiled module either.
sys.dont_write_bytecode = True
from clock_texts import ClockTexts, wait_for  # noqa: E402

KEYS = {"White": "Shift_L", "Black": "Shift_R"}
OTHER = {"White": "Black", "Black": "White"}


def tap(key):
    subprocess.run(["xte", f"key {key}"], check=True)


def main():
    window, x, y, base, increment, delay, moves = sys.argv[1:8]
    base, increment, delay, moves = int(base), int(increment), int(delay), int(moves)
    clock = ClockTexts()
    failures = 0
    exact = 0

    def check(ok, what):
        nonlocal failures
        print(("ok: " if ok else "FAIL: ") + what, flush=True)
        if not ok:
            failures += 1

    subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], check=True)
    turn_began = time.monotonic()
    # Before anyone has moved each readout shows the whole base, White's
    # within his delay as Black's, whose clock has not run.
    shown = {p: wait_for(lambda p=p: clock.seconds(p) if clock.readout(p) != "00 00 00" else None)
             for p in ("White", "Black")}
    check(shown["White"] == base and shown["Black"] == base,
          f"both readouts show {base} s at the start: {shown}")

    on_move = "White"
    for move in range(1, moves + 1):
        mover = on_move
        before = shown[mover]
        tap(KEYS[mover])
        turn = time.monotonic() - turn_began
        turn_began = time.monotonic()
        on_move = OTHER[mover]
        # His readout stands from the hand-over on: it has changed once
        # the move is seen, for he gained his increment.
        after = wait_for(lambda: clock.move_area_name().endswith(f"{on_move} to move")
                         and clock.seconds(mover) != before and clock.seconds(mover))
        if after is None:
            after = clock.seconds(mover)
        expected = before + increment
        # Beyond the delay the turn costs its length, measured here from
        # outside, give or take the time events take to arrive; the
        # readouts show whole seconds.
        beyond = max(0.0, turn + 0.2 - delay)
        if beyond == 0:
            exact += 1
            check(after == expected,
                  f"move {move} ({mover}, {turn:.2f} s): {before} s + {increment} s = "
                  f"{expected} s, the readout shows {after} s")
        else:
            lowest = before + increment - math.ceil(beyond) - 1
            check(lowest <= after <= expected,
                  f"move {move} ({mover}, a slow turn of {turn:.2f} s): {before} s + "
                  f"{increment} s less the turn beyond the delay, from {lowest} to {expected} s; "
                  f"the readout shows {after} s")
        shown[mover] = after

    # The player on move waits: his readout stands through his delay, then
    # counts down.
    standing = shown[on_move]
    time.sleep(0.25)
    stood = clock.seconds(on_move)
    waited = time.monotonic() - turn_began
    if waited < delay:
        check(stood == standing,
              f"{on_move}'s readout stands during his delay: {standing} s, after "
              f"{waited:.2f} s still {stood} s")
    counted = wait_for(lambda: clock.seconds(on_move) < standing - 1 and clock.seconds(on_move),
                       patience=delay + 5)
    check(counted is not None, f"{on_move}'s clock counts down after his delay: {counted} s")
    print(f"{exact} of {moves} moves were read to the second", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
