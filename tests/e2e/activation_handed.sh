#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A start of the program on X11 that finds a clock running on the session
# bus hands that clock, with the request to come to the front, what its
# launcher gave it to raise a window with: the Wayland activation token and
# the X11 start-up id, which Qt's X11 platform takes out of the environment
# as the program starts. The clock running is a stand-in
# (tests/qt/stand_in_clock.cpp), which writes down the call's platform data.
#
# Usage: activation_handed.sh PATH-TO-TAVROLO PATH-TO-STAND-IN APP-ID
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
stand_in=$2
app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"

x_session_open_test
x_session_spawn stand-in.log "$stand_in" answering "$app_id"
stand_in_log=$x_session_dir/stand-in.log
serving() { grep -qx serving "$stand_in_log"; }
x_session_wait_for 20 serving || {
    echo "FAIL: the stand-in clock did not serve: $(cat "$stand_in_log")"
    exit 1
}

status=0
XDG_ACTIVATION_TOKEN=token-1 DESKTOP_STARTUP_ID=launch-2_TIME3 QT_QPA_PLATFORM=xcb \
    timeout 20 "$program" >"$x_session_dir/start.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || {
    echo "FAIL: the start ended with status $status: $(cat "$x_session_dir/start.log")"
    exit 1
}
want="activate activation-token=token-1 desktop-startup-id=launch-2_TIME3"
handed() { grep -qxF "$want" "$stand_in_log"; }
x_session_wait_for 5 handed || {
    echo "FAIL: the clock running heard '$(grep '^activate' "$stand_in_log")', not '$want'"
    exit 1
}
echo "PASS: the start handed the clock running its activation token and start-up id"
