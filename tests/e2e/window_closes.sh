#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the program's window the way a desktop does, through a window
# manager (openbox) asked by wmctrl, which sends the window WM_DELETE_WINDOW,
# and checks that the program then ends by itself with exit status 0. In a
# sanitizer build that status also says that no leak or fault was reported
# on the way out.
#
# With --no-session-bus the program runs without any session bus, as in a
# bare X session without a desktop: it must open its window and close just as
# well. Sanitizer builds are left out of that run: there libdbus's fork to
# launch a bus may hang in the sanitizer's allocator.
#
# Usage: window_closes.sh [--no-session-bus] PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

bus_option=()
if [ "$1" = --no-session-bus ]; then
    bus_option=(--no-session-bus)
    shift
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
# Without --no-session-bus nothing was shifted off the arguments.
[ ${#bus_option[@]} -gt 0 ] || x_session_on_own_bus "$@"

x_session_open_test "${bus_option[@]}" --window-manager

x_session_run "$program"
x_session_find_window || exit 1
window=$x_session_window
# A few ticks of the clock before the close.
sleep 1
x_session_program_alive || {
    echo "FAIL: the program ended before its window was closed:"
    x_session_program_log
    exit 1
}

wmctrl -i -c "$window"
program_ended() { ! x_session_program_alive; }
x_session_wait_for 20 program_ended || {
    echo "FAIL: the program still runs 20 s after its window was closed"
    x_session_program_log
    exit 1
}
status=0
wait "$x_session_program_pid" || status=$?
x_session_program_pid=""
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status after its window was closed; it said:"
    x_session_program_log
    exit 1
fi
echo "PASS: closed by the window manager, the program ended with status 0"
