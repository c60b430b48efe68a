#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No game is ended by a slip of the hand. Started by Space on Start, the
# game sends the keyboard focus to the move area, where Space ends nothing;
# a close by the window manager (wmctrl, then Alt+F4 through openbox's own
# binding) while the game runs shows a question, which a screen reader
# hears, while the clock runs on; Escape and Enter keep playing; "Close"
# (Alt+C) ends the program with status 0. That the game runs on is heard as
# the tick's rewrites of the readouts, through the accessibility bus.
#
# Usage: no_game_lost.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"

a11y_session_start_test --window-manager "$program"
window=$x_session_window

failures=0
expect() { a11y_expect "$@" || failures=$((failures + 1)); }
quiet() { a11y_expect_quiet "$@" || failures=$((failures + 1)); }
focus_on() { expect "the focus on $1" "^object:state-changed:focused\t1\t$2\t" "${3:-15}"; }
# The tick rewrites a readout after the last check: the game runs.
game_runs() { expect "the clock running $1" '^object:text-changed:insert\t' 5; }
alive() {
    x_session_program_alive || {
        echo "FAIL: the program ended $1"
        failures=$((failures + 1))
    }
}
# The question's buttons, the default one holding the focus.
asked() {
    alive "when asked to close"
    focus_on "the question's default answer, $1" 'push button\tKeep Playing'
    game_runs "while the question is shown"
}

xdotool windowactivate --sync "$window"
# The focus the window opens with goes unheard where the window shows before
# Qt's accessibility bridge has made it known to the registry, as on a
# loaded machine; so once the clock is on the bus the focus leaves White's
# hours box and comes back, which is heard.
/usr/bin/python3 "$here/clock_texts.py" >/dev/null || {
    echo "FAIL: the clock is not on the accessibility bus"
    exit 1
}
xdotool key shift+Tab Tab
focus_on "White's hours box" 'text\tWhite: 0 seconds used\tWhite hours'
# Tab order: White's hours, Black's hours, minutes, seconds, the move area,
# Start.
xdotool key Tab Tab Tab Tab Tab
focus_on Start 'push button\tStart'
xdotool key space
expect "Start's new caption" '^object:state-changed:showing\t1\tnotification\tEnd\t'
focus_on "the move area once the game runs" 'image\tMove area: White to move'
xdotool key space
quiet "Space on the move area" 1.5
game_runs "after Space on the move area"

wmctrl -i -c "$window"
asked "after the window manager's close"
xdotool key Escape
focus_on "the move area again after Escape" 'image\tMove area: White to move'
game_runs "after Escape"

xdotool windowactivate --sync "$window"
xte 'keydown Alt_L' 'key F4' 'keyup Alt_L'
asked "after Alt+F4"
xdotool key Return
focus_on "the move area again after Enter" 'image\tMove area: White to move'
game_runs "after Enter"
quiet "keeping the game" 0.5
alive "though the players kept playing"

wmctrl -i -c "$window"
asked "once more"
xte 'keydown Alt_L' 'key c' 'keyup Alt_L'
program_ended() { ! x_session_program_alive; }
if x_session_wait_for 20 program_ended; then
    status=0
    wait "$x_session_program_pid" || status=$?
    x_session_program_pid=""
    if [ "$status" -ne 0 ]; then
        echo "FAIL: the program ended with status $status after Close"
        failures=$((failures + 1))
    else
        echo "ok: Close ended the program with status 0"
    fi
else
    echo "FAIL: the program still runs 20 s after Close was answered"
    failures=$((failures + 1))
fi

x_session_end_test "$failures" \
    "PASS: Space on the move area and the window manager's close left the game on; Close ended it"
