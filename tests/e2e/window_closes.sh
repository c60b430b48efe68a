#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes the program's window the way a desktop does, through a window
# manager (openbox) asked by wmctrl, which sends the window WM_DELETE_WINDOW,
# and checks that the program then ends by itself with exit status 0. In a
# sanitizer build that status also says that no leak or fault was reported
# on the way out.
#
# Usage: window_closes.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"

for tool in Xvfb xdotool openbox wmctrl; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"
        exit 1
    }
done

wm_pid=""
close_all() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    x_session_close
}
trap close_all EXIT
x_session_open || skip_test "no X server could be started"

# openbox keeps its settings and state under the session's own folder.
export HOME=$x_session_dir XDG_CONFIG_HOME=$x_session_dir/config XDG_CACHE_HOME=$x_session_dir/cache
openbox >"$x_session_dir/openbox.log" 2>&1 &
wm_pid=$!
# wmctrl talks to the window manager once it has announced itself.
start=$SECONDS
until wmctrl -m >/dev/null 2>&1; do
    if [ $((SECONDS - start)) -ge 20 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "FAIL: openbox did not start:"
        cat "$x_session_dir/openbox.log"
        exit 1
    fi
    sleep 0.2
done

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
start=$SECONDS
while x_session_program_alive; do
    if [ $((SECONDS - start)) -ge 20 ]; then
        echo "FAIL: the program still runs 20 s after its window was closed"
        x_session_program_log
        exit 1
    fi
    sleep 0.1
done
status=0
wait "$x_session_program_pid" || status=$?
x_session_program_pid=""
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status after its window was closed; it said:"
    x_session_program_log
    exit 1
fi
echo "PASS: closed by the window manager, the program ended with status 0"
