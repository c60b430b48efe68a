#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start with a time control, while a clock runs on the desktop
# (one clock per desktop session). With no game on, the running clock takes
# the new control, its limits included, and comes to the front out of its
# icon; a game then played shows the control's increment. With a game on,
# it keeps its game and that game's control and comes to the front, and the
# second start says on standard error that the control was kept. The
# second start ends with status 0 either way, and opens no window of its
# own. What the clock shows is read off the desktop's accessibility bus
# (clock_texts.py).
#
# Usage: second_start_time_control.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

x_session_open_test --window-manager xte xwininfo
a11y_session_open || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_session_run "$program"
x_session_find_window || exit 1
window=$x_session_window

texts=""
read_texts() { texts=$(/usr/bin/python3 "$here/clock_texts.py"); }
text_named() { sed -n "s/^$1\t//p" <<<"$texts"; }
limits_read() { read_texts && [ "$(text_named 'White limit in minutes')" = "$1" ] &&
    [ "$(text_named 'Black limit in minutes')" = "$1" ]; }
wait_for() { x_session_wait_for 20 "$@"; }
clock_windows() { xdotool search --onlyvisible --name '^Tavrolo - ' 2>/dev/null || true; }
map_state() { xwininfo -id "$window" | sed -n 's/^ *Map State: *//p'; }
in_front() {
    [ "$(map_state)" = IsViewable ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}
seconds_of() {
    local h m s
    read -r h m s <<<"$(text_named "$1 readout")"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# Starts the program again with ARGS, as a second start on the same bus,
# with the running clock's window minimised; wants status 0 and the running
# clock back in front. Leaves its standard error in `said`.
start_again() {
    xdotool windowminimize --sync "$window"
    local status=0
    QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@" >"$x_session_dir/again.log" 2>&1 || status=$?
    said=$(cat "$x_session_dir/again.log")
    [ "$status" -eq 0 ] || fail "'tavrolo $*' as a second start ended with status $status: $said"
    wait_for in_front || fail "after 'tavrolo $*' the running clock is $(map_state), active $(xdotool getactivewindow 2>&1)"
    [ "$(clock_windows)" = "$window" ] || fail "after 'tavrolo $*' the clock windows are $(clock_windows | tr '\n' ' ')"
}

limits_read 15 || fail "the first start's limit boxes read '$(text_named 'White limit in minutes')'"

# No game on: the control is taken.
failures_before=$failures
start_again --time-control=180+2 --delay 1
wait_for limits_read 3 || fail "with no game on the clock did not take 180+2: its limits read '$(text_named 'White limit in minutes')'"
if grep -q "time control" <<<"$said"; then
    fail "a time control taken was told as kept: $said"
fi
[ "$failures" -gt "$failures_before" ] ||
    echo "ok: with no game on the running clock took 180+2 and its limits, and came to the front"

# A game to that control: White's first move gains his increment.
read -r x y < <(centre "${start_button[@]}")
xdotool mousemove --window "$window" 630 320
if moved=$(/usr/bin/python3 "$here/clock_texts.py" --first-move "$window" "$x" "$y"); then
    before=$(sed -n 's/^before\t//p' <<<"$moved")
    after=$(sed -n 's/^after\t//p' <<<"$moved")
    if [ "$after" -gt "$before" ] && [ "$after" -le $((before + 2)) ] && [ "$before" -le 180 ]; then
        echo "ok: the game plays the control taken: White's first move took his readout from $before s to $after s"
    else
        fail "the game plays no 180+2: White's first move took his readout from $before s to $after s"
    fi
else
    fail "White's first move could not be made"
fi

# A game on: the control is kept, and so is the game.
failures_before=$failures
start_again --time-control 300
kept="a game is on in the clock already running, which keeps that game's time control."
grep -qF "tavrolo: $kept" <<<"$said" || fail "the second start during a game said '$said', not that the control was kept"
read_texts
[ "$(text_named 'White limit in minutes')" = 3 ] || fail "during a game the limits became '$(text_named 'White limit in minutes')'"
black_before=$(seconds_of Black)
black_counts() { read_texts && [ "$(seconds_of Black)" -lt "$black_before" ]; }
wait_for black_counts || fail "Black's clock stands after the second start: $(text_named 'Black readout')"
[ "$failures" -gt "$failures_before" ] ||
    echo "ok: with a game on the running clock kept its game and its control, came to the front, and the second start said so"

# After End the next second start's control is taken again.
read -r x y < <(centre "${start_button[@]}")
xdotool mousemove --window "$window" "$x" "$y" click 1 mousemove --window "$window" 630 320
start_again --time-control 40/600
wait_for limits_read 10 || fail "after End the clock did not take 40/600: its limits read '$(text_named 'White limit in minutes')'"
[[ $(text_named 'Move area') == *", 40 moves to the time control. Black: "* ]] ||
    fail "after taking 40/600 the move area says '$(text_named 'Move area')'"

x_session_program_alive || fail "the running clock ended"
x_session_end_test "$failures" "PASS: a second start's time control is taken with no game on and kept with one, the clock in front each time"
