#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played to a time control on the built program, as two players
# would: started with --time-control 60+2 --delay 1, both limit boxes open
# with the minute, and the players hand the move to each other with their
# Shift keys (real key events through the X test extension). Each move's
# increment is read off the readouts, through the desktop's accessibility
# bus as a screen reader reads them (timed_game.py): while every turn is
# shorter than the delay, each move adds exactly two seconds to the mover's
# readout; the player on move's readout stands through his delay, then
# counts down.
#
# Usage: time_control_game.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

x_session_open_test xte
a11y_session_open || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_session_run "$program" --time-control 60+2 --delay 1
x_session_find_window || exit 1
window=$x_session_window

failures=0
texts=$(/usr/bin/python3 "$here/clock_texts.py") || {
    echo "FAIL: the clock's texts could not be read: $texts"
    exit 1
}
for player in White Black; do
    limit=$(sed -n "s/^$player limit in minutes\t//p" <<<"$texts")
    if [ "$limit" = 1 ]; then
        echo "ok: $player's limit box opens with the first period, 1 minute"
    else
        echo "FAIL: $player's limit box reads '$limit', expected 1"
        failures=$((failures + 1))
    fi
done

# The pointer rests on the window, off the controls, so that the keys go
# to it.
xdotool mousemove --window "$window" 630 320
read -r x y < <(centre "${start_button[@]}")
/usr/bin/python3 "$here/timed_game.py" "$window" "$x" "$y" 60 2 1 12 || failures=$((failures + 1))

x_session_program_alive || {
    echo "FAIL: the program ended by itself"
    failures=$((failures + 1))
}
x_session_end_test "$failures" "PASS: each move of a 60+2 game with a delay of 1 s shows its increment on the readouts"
