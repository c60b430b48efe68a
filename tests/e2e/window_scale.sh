#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window drawn larger, for a room: --scale FACTOR makes its client area
# and its opening place FACTOR times the design's, as a screen of that many
# device pixels to the pixel does; --scale fit makes it as large as the
# screen's free area holds, frame and all, in whole hundredths, and centres
# it there. The free area is what the window manager leaves (openbox, its
# margins standing for a panel), and the frame is the one it draws. On a
# screen too small for the design, fit keeps the design's size with the
# title bar on the screen. Values --scale does not take are refused with
# status 2 and no window.
#
# Usage: window_scale.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

require_tools xdotool xwininfo xprop openbox wmctrl awk

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

# The window's client area as the X server has it: left top width height.
client_area() {
    xwininfo -id "$x_session_window" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Numbers of a window's or the root's CARDINAL property, blank-separated.
cardinals() { xprop "$@" | sed -n 's/^[^=]*= //p' | tr -d ','; }

# A number times FACTOR, rounded to the nearest whole, halves up, as Qt
# rounds a scaled length.
times() { awk -v n="$1" -v f="$2" 'BEGIN { print int(n * f + 0.5) }'; }

# Opens a session with a screen of SIZE, with openbox where given --wm (and
# openbox's margins TOP BOTTOM LEFT RIGHT where given --margins).
# Usage: open_session SIZE [--wm [--margins T B L R]]
open_session() {
    x_session_screen=$1
    x_session_open || skip_test "no X server could be started"
    if [ "${2:-}" = --wm ]; then
        if [ "${3:-}" = --margins ]; then
            mkdir -p "$x_session_dir/config/openbox"
            cat >"$x_session_dir/config/openbox/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$4</top><bottom>$5</bottom><left>$6</left><right>$7</right></margins>
</openbox_config>
EOF
        fi
        x_session_open_window_manager || exit 1
    fi
}

# --scale FACTOR on a screen of SIZE without a window manager: the client
# area and its place are the design's times FACTOR.
# Usage: check_factor FACTOR SIZE
check_factor() {
    local factor=$1 expected seen
    open_session "$2"
    x_session_run "$program" --scale "$factor"
    x_session_find_window || exit 1
    expected="$(times "$window_left" "$factor") $(times "$window_top" "$factor")"
    expected+=" $(times "$window_width" "$factor") $(times "$window_height" "$factor")"
    # shellcheck disable=SC2016 # expanded by eval, at each try
    x_session_wait_for 10 eval '[ "$(client_area)" = "$expected" ]' || true
    seen=$(client_area)
    if [ "$seen" = "$expected" ]; then
        echo "--scale $factor: the client area at ${seen// /,} (left, top, width, height), as expected"
    else
        fail "--scale $factor: the client area at ${seen// /,}, not ${expected// /,}"
    fi
    x_session_close 0
}

# Whether the window lies on one axis as fit puts it: centred in the free
# area where it fits, to within the rounding of a place to the scaled
# desktop's pixels, else at the free area's start. BEFORE and AFTER are the
# free area's pixels left on either side of the frame.
# Usage: placed_on_axis WHAT AXIS BEFORE AFTER FACTOR
placed_on_axis() {
    local what=$1 axis=$2 before=$3 after=$4 slack
    slack=$(awk -v f="$5" 'BEGIN { print int(f) + 1 }')
    if [ "$after" -lt 0 ]; then
        [ "$before" -eq 0 ] ||
            fail "--scale fit, $what: too large for the $axis, yet $before pixels from its start"
    elif [ "$before" -lt 0 ] || [ $((before - after)) -gt "$slack" ] ||
        [ $((after - before)) -gt "$slack" ]; then
        fail "--scale fit, $what: not centred on the $axis ($before and $after pixels on either side)"
    fi
}

# --scale fit in the session open: the largest factor in hundredths, from 1
# to 8, at which the client area and the frame openbox draws fit the work
# area, and the window centred in it.
# Usage: check_fit WHAT
check_fit() {
    local what=$1 ax ay aw ah x y w h fl fr ft fb factor ew eh
    x_session_run "$program" --scale fit
    x_session_find_window || exit 1
    read -r ax ay aw ah _ < <(cardinals -root _NET_WORKAREA)
    # shellcheck disable=SC2016 # expanded by eval, at each try
    x_session_wait_for 10 eval '[ -n "$(cardinals -id "$x_session_window" _NET_FRAME_EXTENTS)" ]' ||
        true
    read -r fl fr ft fb < <(cardinals -id "$x_session_window" _NET_FRAME_EXTENTS)
    factor=$(awk -v w=$((aw - fl - fr)) -v h=$((ah - ft - fb)) -v dw="$window_width" \
        -v dh="$window_height" 'BEGIN {
            f = w / dw; if (h / dh < f) f = h / dh
            f = int(f * 100 + 1e-9) / 100; if (f < 1) f = 1; if (f > 8) f = 8; print f }')
    ew=$(times "$window_width" "$factor")
    eh=$(times "$window_height" "$factor")
    # shellcheck disable=SC2016 # expanded by eval, at each try
    x_session_wait_for 10 eval '[ "$(client_area | cut -d" " -f3-)" = "$ew $eh" ]' || true
    read -r x y w h < <(client_area)
    echo "--scale fit, $what: work area ${aw}x$ah+$ax+$ay, frame $fl,$fr,$ft,$fb (left, right, top, bottom)," \
        "factor $factor: client area ${w}x$h at $x,$y"
    [ "$w $h" = "$ew $eh" ] || fail "--scale fit, $what: the client area is ${w}x$h, not ${ew}x$eh"
    placed_on_axis "$what" width $((x - fl - ax)) $((ax + aw - x - w - fr)) "$factor"
    placed_on_axis "$what" height $((y - ft - ay)) $((ay + ah - y - h - fb)) "$factor"
}

trap x_session_close EXIT
command -v Xvfb >/dev/null || skip_test "Xvfb is not installed; no X server for the end-to-end test"

check_factor 2 2560x1600
check_factor 1.5 2560x1600

open_session 1280x1024 --wm
check_fit "a whole screen"
x_session_close 0
# A panel at the top and one at the left, as the window manager's margins.
open_session 1920x1200 --wm --margins 120 0 300 0
check_fit "beside panels"
x_session_close 0
open_session 640x480 --wm
check_fit "too small a screen"
x_session_close 0

# Refused before any window shows.
open_session 1280x1024
for value in 0.5 9 0 -2 abc 1,5 nan inf ''; do
    set +e
    err=$(QT_QPA_PLATFORM=xcb "$program" --scale "$value" 2>&1 >/dev/null)
    status=$?
    set -e
    [ "$status" = 2 ] || fail "--scale '$value': status $status, expected 2"
    grep -qF -- "--scale takes a factor from 1 to 8" <<<"$err" ||
        fail "--scale '$value': the refusal said '$err'"
done
set +e
err=$(QT_QPA_PLATFORM=xcb "$program" --scale 2>&1 >/dev/null)
status=$?
set -e
if [ "$status" != 2 ] || ! grep -qF -- "--scale takes a factor from 1 to 8" <<<"$err"; then
    fail "--scale with no value: status $status, and it said '$err'"
fi
if xdotool search --onlyvisible --name '^Tavrolo - ' >/dev/null 2>&1; then
    fail "a refused --scale showed a window"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS: --scale draws the window as large as asked, and fit fills the screen's free area"
