#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears as two games are played from the keyboard,
# through the desktop's accessibility bus: the events Orca acts on and the
# text they carry. Both times on F5 from every stop of the tab order; the
# limit boxes by their names; hand-overs with the focus on a limit box, on
# End and on Pause; the new captions of Start/End and Pause/Continue, and
# the focus on the move area once the game runs; the warnings at a minute,
# half a minute and ten seconds left and the flags, with the focus on End
# and on Pause; the time over on a readout. Every announcement is told
# once: a notification heard where no check expects one fails the test. While
# the games run, the ticks tell no change of a name or description: the times
# are worked out when the screen reader asks.
#
# Usage: screen_reader.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

a11y_session_start_test "$program"
window=$x_session_window

failures=0
expect() { a11y_expect "$@" || failures=$((failures + 1)); }
quiet() { a11y_expect_quiet "$@" || failures=$((failures + 1)); }
# An announcement: TEXT, an extended regular expression, as the notification
# named by it, within SECONDS (default 15).
heard() {
    expect "\"$1\"$2" "^object:state-changed:showing\t1\tnotification\t$1\t" "${3:-15}"
}
focus_on() { expect "the focus on $1" "^object:state-changed:focused\t1\t$2\t" "${3:-15}"; }
# A key through the X server's test extension, as a keyboard sends it: xte
# sends just the key named, so a Shift goes as a lone tap.
tap() { xte "key $1"; }
click_at() {
    read -r x y < <(centre "$@")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
# Types `limit` into PLAYER's limit box at its place. With a screen reader
# on, Qt holds each key until the accessibility registry has heard it, but
# not a click, so the next click waits until the last digit has arrived.
# Usage: limit=MINUTES type_limit PLAYER PLACE...
type_limit() {
    local player=$1
    shift
    click_at "$@"
    focus_on "$player's limit box" "text\t$player limit in minutes"
    xdotool key ctrl+a type "$limit"
    expect "$player's limit typed" \
        "^object:text-changed:insert\t$((${#limit} - 1))\ttext\t$player limit in minutes\t[^\t]*\t${limit: -1}\$"
}
# Words for any duration a readout shows ("1 minute 3 seconds").
readonly duration='([0-9]+ (hour|minute|second)s? ?)+'

xdotool windowfocus --sync "$window"
focus_on "White's hours box at opening" 'text\tWhite: 0 seconds used\tWhite hours'

# F5 from every stop of the tab order, which the focus goes round once.
stops=(
    'text\tWhite: 0 seconds used\tWhite hours'
    'text\tBlack: 0 seconds used\tBlack hours'
    'text\tBlack: 0 seconds used\tBlack minutes'
    'text\tBlack: 0 seconds used\tBlack seconds'
    'image\tMove area: White to move\tWhite: 0 seconds used\. Black: 0 seconds used\. Left Shift or left mouse button ends the move\.'
    'push button\tStart'
    'check box\tSwap Positions'
    'text\tWhite: 0 seconds used\tWhite minutes'
    'check box\tActivate Countdown'
    'text\tWhite limit in minutes'
    'text\tBlack limit in minutes'
    'image\tWhite: 0 seconds used\tWhite readout'
    'image\tBlack: 0 seconds used\tBlack readout'
    'image\tWhite dial'
    'image\tBlack dial'
    'text\tWhite: 0 seconds used\tWhite seconds'
)
for ((i = 0; i < ${#stops[@]}; i++)); do
    [ "$i" -eq 0 ] || {
        xdotool key Tab
        focus_on "stop $i of the tab order" "${stops[i]}"
    }
    xdotool key F5
    heard 'White: 0 seconds used\. Black: 0 seconds used\.' " on stop $i"
done
xdotool key Tab
focus_on "White's hours again, the round done" "${stops[0]}"

# Game 1: White has 1.1 minutes (66 s), Black 0.22 (13.2 s). The limit
# box holding the focus hears the hand-overs.
limit=1.1 type_limit White "${white_limit[@]}"
limit=0.22 type_limit Black "${black_limit[@]}"
tap Shift_L
heard "Black to move" " on a limit box"
tap Shift_R
heard "White to move" " on a limit box"

# Start by Space: the new caption, and the focus on the move area.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
focus_on Start 'push button\tStart'
xdotool key space
heard "End" " after Start"
focus_on "the move area once the game runs" 'image\tMove area: White to move'

xdotool key Tab
focus_on End 'push button\tEnd'
heard "White: 1 minute left\." " on End"
tap Shift_L
heard "Black to move" " on End"
heard "Black: 10 seconds left\." " on End"
xdotool key Tab
focus_on Pause 'push button\tPause'
heard "Black's time is up" " on Pause"
tap Shift_R
heard "White to move" " on Pause"
xdotool key space
heard "Continue" " on its button"
xdotool key space
heard "Pause" " on its button"
focus_on "the move area once the game runs on" 'image\tMove area: White to move'
xdotool key F5
heard "White: ${duration}left\. Black: ${duration}over time\." " on the move area"
xdotool key Tab
focus_on End 'push button\tEnd'
xdotool key space
heard "Start" " on its button"

# Game 2: White has 0.55 minutes (33 s), Black 0.22 again; Start clicked.
limit=0.55 type_limit White "${white_limit[@]}"
click_at "${start_button[@]}"
heard "End" " after Start clicked"
focus_on "the move area once the game runs" 'image\tMove area: White to move'
xdotool key Tab Tab
focus_on Pause 'push button\tPause'
heard "White: 30 seconds left\." " on Pause"
tap Shift_L
heard "Black to move" " on Pause"
heard "Black: 10 seconds left\." " on Pause"
xdotool key shift+Tab
focus_on End 'push button\tEnd'
heard "Black's time is up" " on End"
quiet "Black's time over, however long" 2
xdotool key F5
heard "Black: ${duration}over time\. White: ${duration}left\." " on End"
xdotool key space
heard "Start" " on its button"

# Black's seconds box, with his time over.
xdotool key shift+Tab shift+Tab
expect "Black's readout with his time over" \
    '^object:state-changed:focused\t1\ttext\tBlack: [0-9]+ seconds? over time\tBlack seconds\t'
quiet "the games over" 1.5

# The readouts and the move area told no change of name or description:
# ten ticks a second rewrote the digits, and the words are worked out when
# asked.
told=$(grep -E $'^object:property-change:accessible-(name|description)\t[^\t]*\t(text|image)\t' \
    "$a11y_events" || true)
if [ -n "$told" ]; then
    echo "FAIL: the readouts or the move area told changes of their texts:"
    echo "$told"
    failures=$((failures + 1))
fi
ticks=$(grep -c $'^object:text-changed:insert\t' "$a11y_events" || true)
echo "digits rewritten while the games ran: $ticks text insertions heard"
[ "$ticks" -gt 0 ] || {
    echo "FAIL: no readout rewrite was heard; the listener heard no game running"
    failures=$((failures + 1))
}

x_session_end_test "$failures" \
    "PASS: a screen reader hears the turns, the times, the captions, the warnings and the flags wherever the focus is, each once"
