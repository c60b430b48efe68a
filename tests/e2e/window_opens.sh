#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a private X server and checks that its window
# opens mapped, with its caption and its fixed client size.
# Usage: window_opens.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

x_session_start_test "$program" xwininfo xprop
window=$x_session_window

failures=0
check() {
    local what=$1 expected=$2 actual=$3
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $what is '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
}

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
title=$(xdotool getwindowname "$window")
check "title prefix" "Tavrolo - " "${title:0:10}"
check "map state" "IsViewable" "$(field 'Map State')"
check "client width" "$window_width" "$(field 'Width')"
check "client height" "$window_height" "$(field 'Height')"
# No window manager runs here to move the window from its opening place.
check "client left" "$window_left" "$(field 'Absolute upper-left X')"
check "client top" "$window_top" "$(field 'Absolute upper-left Y')"

# The user cannot resize the window: its least and greatest sizes agree.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
size="$window_width by $window_height"
check "minimum size" "$size" "$(sed -n 's/.*minimum size: //p' <<<"$hints")"
check "maximum size" "$size" "$(sed -n 's/.*maximum size: //p' <<<"$hints")"

if ! x_session_program_alive; then
    echo "FAIL: the program ended by itself"
    failures=$((failures + 1))
fi

x_session_end_test "$failures" "window $window: '$title', ${window_width}x$window_height, mapped"
