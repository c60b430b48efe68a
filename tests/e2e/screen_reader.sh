#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears as a game is played from the keyboard, through
# the desktop's accessibility bus: the events Orca acts on and the text they
# carry. The focus taken by the move area, with who is on move and both
# times; a hand-over while the move area or a readout holds the focus; the
# new caption of the focused Start/End and Pause/Continue buttons; a flag
# falling while the move area holds the focus; the time over on a readout.
# While the game runs, the ticks tell no change of a name or description:
# the times are worked out when the screen reader asks.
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
# A key through the X server's test extension, as a keyboard sends it: xte
# sends just the key named, so a Shift goes as a lone tap.
tap() { xte "key $1"; }
click_at() {
    read -r x y < <(centre "$@")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
readonly white_hours=($((left_readout[0] + readout_box_lefts[0])) $((left_readout[1] + readout_box_top))
    "$readout_box_width" "$readout_box_height")

xdotool windowfocus --sync "$window"
expect "the focus in White's hours box at opening" \
    '^object:state-changed:focused\t1\ttext\tWhite: 0 seconds used\tWhite hours\t'

# Black has 3 seconds, so that his flag falls soon after his first move.
click_at "${black_limit[@]}"
xdotool key ctrl+a type 0.05
click_at "${white_hours[@]}"
xdotool mousemove --window "$window" 630 320

# Tab order: White's hours, Black's hours, minutes, seconds, the move area.
xdotool key Tab Tab Tab Tab
expect "the move area taking the focus, with who is on move and both times" \
    '^object:state-changed:focused\t1\timage\tMove area: White to move\tWhite: 0 seconds used\. Black: 0 seconds used\. Left Shift or left mouse button ends the move\.\t'
tap Shift_L
expect "a hand-over on the move area" '^object:state-changed:showing\t1\tnotification\tBlack to move\t'
tap Shift_R
expect "the move handed back" '^object:state-changed:showing\t1\tnotification\tWhite to move\t'

xdotool key Tab
expect "Start taking the focus" '^object:state-changed:focused\t1\tpush button\tStart\t'
xdotool key space
expect "Start's new caption" '^object:state-changed:showing\t1\tnotification\tEnd\t'
xdotool key Tab
expect "Pause taking the focus" '^object:state-changed:focused\t1\tpush button\tPause\t'
xdotool key space
expect "Pause's new caption" '^object:state-changed:showing\t1\tnotification\tContinue\t'
xdotool key space
expect "Continue's new caption" '^object:state-changed:showing\t1\tnotification\tPause\t'

# Back to the move area: a countdown of 15 minutes for White, 3 seconds
# for Black, whose readout shows his whole limit until his first move.
xdotool key shift+Tab shift+Tab
expect "the move area with the running times" \
    '^object:state-changed:focused\t1\timage\tMove area: White to move\tWhite: (14 minutes [0-9]+ seconds|15 minutes) left\. Black: 3 seconds left\. Left Shift'
tap Shift_L
expect "a hand-over in the running game" '^object:state-changed:showing\t1\tnotification\tBlack to move\t'
expect "Black's flag falling" "^object:state-changed:showing\t1\tnotification\tBlack's time is up\t"

# Black's seconds box, and a hand-over while a readout holds the focus.
xdotool key shift+Tab
expect "Black's readout with his time over" \
    '^object:state-changed:focused\t1\ttext\tBlack: [0-9]+ seconds? over time\tBlack seconds\t'
tap Shift_R
expect "a hand-over on a readout" '^object:state-changed:showing\t1\tnotification\tWhite to move\t'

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
echo "digits rewritten while the game ran: $ticks text insertions heard"
[ "$ticks" -gt 0 ] || {
    echo "FAIL: no readout rewrite was heard; the listener heard no game running"
    failures=$((failures + 1))
}

x_session_end_test "$failures" "PASS: a screen reader hears the turn, the times, the captions and the flag"
