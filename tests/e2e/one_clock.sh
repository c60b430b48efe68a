#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One clock on one desktop. A game runs in the clock's window, which the
# window manager (openbox) has minimised; a second start of the program on
# the same session bus ends at once with status 0 and brings the running
# clock's window back, in front and with the keyboard, while its game runs
# on: there is still one window, of the first program. Of three starts at
# once, one opens the window and the others end with status 0.
#
# With --no-session-bus no bus runs, as in a bare X session: each start
# opens its own window, as a program does there. Sanitizer builds leave
# that run out (see window_closes.sh).
#
# Usage: one_clock.sh [--no-session-bus] PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

# The last argument is the program; --no-session-bus may come before it.
program=${!#}
with_bus=true
case "$#:$1" in
    1:*) ;;
    2:--no-session-bus) with_bus=false ;;
    *)
        echo "usage: one_clock.sh [--no-session-bus] PATH-TO-TAVROLO" >&2
        exit 2
        ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
if $with_bus; then
    x_session_on_own_bus "$@"
fi
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

bus_option=()
$with_bus || bus_option=(--no-session-bus)
x_session_open_test "${bus_option[@]}" --window-manager xwininfo xprop import compare

# The windows of the program that are mapped, one id a line.
clock_windows() { xdotool search --onlyvisible --name '^Tavrolo - ' 2>/dev/null || true; }
two_clock_windows() { [ "$(clock_windows | wc -l)" -eq 2 ]; }
map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
# White's seconds box, as shown now.
seconds_shot() {
    local x=$(((left_readout[0] + readout_box_lefts[2]) / twips_per_pixel))
    local y=$(((left_readout[1] + readout_box_top) / twips_per_pixel))
    import -window "$1" -crop "$((readout_box_width / twips_per_pixel))x$((readout_box_height / twips_per_pixel))+$x+$y" \
        +repage -depth 8 "ppm:$2"
}
# Waits up to 20 seconds for COMMAND to succeed.
wait_for() { x_session_wait_for 20 "$@"; }
# Whether White's seconds show other digits than in the file FILE.
seconds_moved_on() {
    seconds_shot "$window" "$x_session_dir/seconds-now.ppm"
    ! compare -metric AE "ppm:$1" "ppm:$x_session_dir/seconds-now.ppm" null: 2>/dev/null
}

x_session_run "$program"
x_session_find_window || exit 1
window=$x_session_window
first_pid=$x_session_program_pid

if ! $with_bus; then
    # A second start where no bus runs opens a window of its own.
    QT_QPA_PLATFORM=xcb x_session_spawn second.log "$program"
    second_pid=$x_session_spawned_pid
    if wait_for two_clock_windows; then
        echo "ok: with no session bus the second start opened a window of its own"
    else
        fail "with no session bus $(clock_windows | wc -l) clock windows are shown, expected 2; the second start said: $(cat "$x_session_dir/second.log")"
    fi
    kill -0 "$first_pid" 2>/dev/null || fail "the first clock ended"
    kill -0 "$second_pid" 2>/dev/null || fail "the second clock ended"
    [ "$failures" -eq 0 ] || exit 1
    echo "PASS: without a session bus each start has its window"
    exit 0
fi

# A game on: Start, and White's clock runs.
read -r x y < <(centre "${start_button[@]}")
xdotool mousemove --window "$window" "$x" "$y" click 1
seconds_shot "$window" "$x_session_dir/seconds-started.ppm"
wait_for seconds_moved_on "$x_session_dir/seconds-started.ppm" ||
    fail "White's clock does not run after Start"

# xdotool's --sync does not wait for an unmap (it returns at once, before
# the window manager has done anything), so the test waits for it itself.
xdotool windowminimize "$window"
is_unmapped() { [ "$(map_state "$window")" = IsUnMapped ]; }
wait_for is_unmapped || fail "the minimised window is $(map_state "$window")"
seconds_shot_before=$x_session_dir/seconds-before.ppm

# The second start, on the same bus: it ends by itself, at once.
status=0
started=$SECONDS
QT_QPA_PLATFORM=xcb timeout 20 "$program" >"$x_session_dir/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$x_session_dir/second.log")"
echo "the second start ended after $((SECONDS - started)) s with status $status"

is_viewable() { [ "$(map_state "$window")" = IsViewable ]; }
wait_for is_viewable || fail "the running clock's window is $(map_state "$window") after the second start"
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
wait_for is_active || fail "the running clock's window is not the active one: $(xdotool getactivewindow 2>&1)"
stacked_on_top() {
    # The window manager lists the windows it manages bottom to top.
    local top
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')
    [ "$((top))" -eq "$window" ]
}
wait_for stacked_on_top || fail "the running clock's window is not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"

windows=$(clock_windows)
if [ "$windows" != "$window" ]; then
    fail "the clock windows shown are '$(tr '\n' ' ' <<<"$windows")', expected only $window"
fi
kill -0 "$first_pid" 2>/dev/null || fail "the running clock ended"

# The game runs on, in the first clock.
seconds_shot "$window" "$seconds_shot_before"
wait_for seconds_moved_on "$seconds_shot_before" ||
    fail "White's clock stands still after the second start"

[ "$failures" -eq 0 ] || {
    x_session_program_log
    exit 1
}
echo "ok: a second start brought the running clock to the front and ended; the game ran on"

# Three starts at once, as of a launcher clicked three times, once that
# clock has gone: one of them opens the window, the others end with 0.
x_session_stop_program
pids=()
for start in 1 2 3; do
    QT_QPA_PLATFORM=xcb x_session_spawn "start-$start.log" "$program"
    pids+=("$x_session_spawned_pid")
done
one_clock_window() { [ "$(clock_windows | wc -l)" -eq 1 ]; }
wait_for one_clock_window || fail "three starts at once show $(clock_windows | wc -l) windows"
# The ones that found the window's owner end by themselves.
one_still_runs() {
    local pid alive=0
    for pid in "${pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then alive=$((alive + 1)); fi
    done
    [ "$alive" -eq 1 ]
}
wait_for one_still_runs || true
running=0
for start in 1 2 3; do
    pid=${pids[start - 1]}
    if kill -0 "$pid" 2>/dev/null; then
        running=$((running + 1))
        continue
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] ||
        fail "start $start of three ended with status $status: $(cat "$x_session_dir/start-$start.log")"
done
[ "$running" -eq 1 ] || fail "$running of three starts at once still run, expected 1"
sleep 0.5
[ "$(clock_windows | wc -l)" -eq 1 ] || fail "three starts at once show $(clock_windows | wc -l) windows"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: a second start brought the running clock to the front and ended; the game ran on; of three starts at once one opened the window"
