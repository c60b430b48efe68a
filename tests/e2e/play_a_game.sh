#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a short countdown game on the built program as two players would, with
# real pointer and key events on a private X server (the mouse buttons and
# the Shift keys over the move area, drags off it, capitals typed into a
# limit box), and checks what the window shows by the colours of its pixels:
# who is on move, the readouts' green and red, and on which side each
# player's dial stands. A step that must hand nothing over is looked at only
# after the readouts' seconds have moved on since it, so that a hand-over
# the program shows late is seen all the same.
#
# Usage: play_a_game.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started. Set
# TAVROLO_E2E_SHOTS to a directory to keep a PNG of every check there; a
# failed check always leaves its PNG in the current directory.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

x_session_start_test "$program" import convert xte
window=$x_session_window

readonly white=ffffff black=000000 green=00ff00 red=ff0000
# Long enough for a few 100 ms ticks and a repaint on a loaded machine.
readonly patience=5

# --- reading the window's pixels

shot=$x_session_dir/shot.ppm
# Plain 8-bit PPM: a three-line header, then three bytes a pixel, row by row.
capture() {
    import -window "$window" -depth 8 "ppm:$shot"
    local magic max
    {
        read -r magic
        read -r shot_width _
        read -r max
    } <"$shot"
    if [ "$magic" != P6 ] || [ "$max" != 255 ]; then
        echo "FAIL: import wrote no 8-bit PPM"
        exit 1
    fi
    shot_header=$(head -n 3 "$shot" | wc -c)
}
# The colour at X Y as rrggbb.
color_at() {
    od -An -tx1 -v -j $((shot_header + ($2 * shot_width + $1) * 3)) -N3 "$shot" | tr -d ' \n'
}
keep_shot() { convert "ppm:$shot" "$1/play_a_game-$2.png"; }

failures=0
fail_check() {
    echo "FAIL: $2"
    keep_shot . "$1"
    failures=$((failures + 1))
}
pass_check() {
    echo "ok: $2"
    [ -z "${TAVROLO_E2E_SHOTS:-}" ] || keep_shot "$TAVROLO_E2E_SHOTS" "$1"
}
# colors_are COLOUR X Y [X Y ...]: whether every point of a new capture
# shows COLOUR. Leaves what it saw in `seen`.
colors_are() {
    local color=$1 points i c all=true
    shift
    points=("$@")
    capture
    seen=""
    for ((i = 0; i < ${#points[@]}; i += 2)); do
        c=$(color_at "${points[i]}" "${points[i + 1]}")
        seen+=" $c@${points[i]},${points[i + 1]}"
        [ "$c" = "$color" ] || all=false
    done
    $all
}
# What the readouts' seconds boxes show in the last capture, as a checksum.
seconds_shown() {
    local box
    for box in "${seconds_boxes[@]}"; do
        convert "ppm:$shot" -crop "$box" +repage ppm:-
    done | md5sum
}
# Waits until the readouts' seconds have changed twice, so that a whole
# second of ticks at the least has gone by since the call and been painted.
clock_moves_on() {
    local start=$SECONDS changes=0 last now
    capture
    last=$(seconds_shown)
    while [ $changes -lt 2 ]; do
        [ $((SECONDS - start)) -lt $((2 * patience)) ] || return 1
        sleep 0.1
        capture
        now=$(seconds_shown)
        if [ "$now" != "$last" ]; then
            changes=$((changes + 1))
            last=$now
        fi
    done
}
# expect NAME WHAT COLOUR X Y [X Y ...]: waits until every point shows COLOUR.
expect() {
    local name=$1 what=$2 color=$3
    shift 3
    if x_session_wait_for "$patience" colors_are "$color" "$@"; then
        pass_check "$name" "$what"
    else
        fail_check "$name" "$what: expected $color, saw$seen"
    fi
}
# expect_unchanged NAME WHAT COLOUR X Y [X Y ...]: for a step that must
# change nothing: once the clock has visibly moved on, every point still
# shows COLOUR.
expect_unchanged() {
    local name=$1 what=$2 color=$3
    shift 3
    if ! clock_moves_on; then
        fail_check "$name" "$what: the readouts' seconds did not move on"
    elif colors_are "$color" "$@"; then
        pass_check "$name" "$what"
    else
        fail_check "$name" "$what: expected $color still, saw$seen"
    fi
}

# --- where to look

# The readout boxes' top-left corners, a few pixels in, clear of the digits.
readout_points() {
    local frame_left=$1 frame_top=$2 box_left
    for box_left in "${readout_box_lefts[@]}"; do
        echo $(((frame_left + box_left) / twips_per_pixel + 3)) \
            $(((frame_top + readout_box_top) / twips_per_pixel + 3))
    done
}
read -r -a left_readout_points <<<"$(readout_points "${left_readout[@]}" | tr '\n' ' ')"
read -r -a right_readout_points <<<"$(readout_points "${right_readout[@]}" | tr '\n' ' ')"
# A readout's seconds box as a crop geometry: WIDTHxHEIGHT+LEFT+TOP in pixels.
seconds_box() {
    echo "$((readout_box_width / twips_per_pixel))x$((readout_box_height / twips_per_pixel))+$((($1 + readout_box_lefts[2]) / twips_per_pixel))+$((($2 + readout_box_top) / twips_per_pixel))"
}
seconds_boxes=("$(seconds_box "${left_readout[@]}")" "$(seconds_box "${right_readout[@]}")")
# A point on a dial's face, half way out towards half past seven, where no
# hand points in the first twenty seconds of a game and no tick mark lies.
face_point() {
    local x y
    read -r x y < <(centre "$@")
    echo $((x - 50)) $((y + 50))
}
read -r -a left_face <<<"$(face_point "${left_dial[@]}")"
read -r -a right_face <<<"$(face_point "${right_dial[@]}")"
# The move area away from its centre, where the pointer and its tooltip are.
read -r -a move_area_point <<<"$((move_area[0] / twips_per_pixel + 10)) $((move_area[1] / twips_per_pixel + 10))"

# --- acting as a user

# Off the controls, in the window's grey between Black's dial and readout, so
# that no hover highlight or tooltip covers what is looked at.
rest_pointer() { xdotool mousemove --window "$window" 630 320; }
click() {
    local x y
    read -r x y < <(centre "$@")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    rest_pointer
}
# X numbers the right button 3.
release_over_move_area() {
    local x y
    read -r x y < <(centre "${move_area[@]}")
    xdotool mousemove --window "$window" "$x" "$y" mousedown "$1" mouseup "$1"
    rest_pointer
}
type_white_limit() {
    click "${white_limit[@]}"
    xdotool key --window "$window" ctrl+a type --window "$window" "$1"
}
readonly left_button=1 right_button=3
# Pressed on the move area, dragged 30 pixels past its right edge, let go.
drag_off_move_area() {
    local x y
    read -r x y < <(centre "${move_area[@]}")
    local off=$(((move_area[0] + move_area[2]) / twips_per_pixel + 30))
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 \
        mousemove --window "$window" $((x + 20)) "$y" \
        mousemove --window "$window" "$off" "$y" mouseup 1
    rest_pointer
}
# Pressed 30 pixels left of the move area, dragged onto it, let go there.
drag_onto_move_area() {
    local x y
    read -r x y < <(centre "${move_area[@]}")
    local off=$((move_area[0] / twips_per_pixel - 30))
    xdotool mousemove --window "$window" "$off" "$y" mousedown 1 \
        mousemove --window "$window" $((off + 20)) "$y" \
        mousemove --window "$window" "$x" "$y" mouseup 1
    rest_pointer
}
# Keys through the X server's test extension, as a keyboard sends them: they
# go to the window under the pointer, which rests on it, wherever the focus
# is inside it. xte sends just the key named; xdotool presses the left Shift
# around a Shift key of its own accord, which no keyboard does.
tap() { xte "key $1"; }
# Types into White's limit box with Shift held for capitals: `xdotool type`
# presses the left Shift around each capital, then SHIFT is held around
# LETTER.
# Usage: type_capitals_into_white_limit CAPITALS SHIFT LETTER
type_capitals_into_white_limit() {
    click "${white_limit[@]}"
    xdotool key ctrl+a type "$1"
    xte "keydown $2" "key $3" "keyup $2"
}

# --- the game

type_white_limit 10
click "${start_button[@]}"
expect started-white-on-move "White is on move at Start: the move area is white" \
    $white "${move_area_point[@]}"
expect started-readouts "both readouts are green while countdown time remains" \
    $green "${left_readout_points[@]}" "${right_readout_points[@]}"
expect started-dials "White's white dial stands on the left, Black's black one on the right" \
    $white "${left_face[@]}"
expect started-dials-black "Black's dial face is black" $black "${right_face[@]}"

release_over_move_area $left_button
expect left-release "the left button hands the move to Black: the move area is black" \
    $black "${move_area_point[@]}"
release_over_move_area $right_button
expect right-release "the right button hands it back to White: the move area is white" \
    $white "${move_area_point[@]}"

click "${swap_box[@]}"
expect swapped-white-dial "ticked \"Swap Positions\" puts White's white dial on the right" \
    $white "${right_face[@]}"
expect swapped-black-dial "and Black's black dial on the left" $black "${left_face[@]}"
expect swapped-readouts "both readouts stay green on their new sides" \
    $green "${left_readout_points[@]}" "${right_readout_points[@]}"
release_over_move_area $right_button
expect swapped-right-release "swapped, the right button ends White's move" \
    $black "${move_area_point[@]}"
release_over_move_area $left_button
expect swapped-left-release "swapped, the left button ends Black's move" \
    $white "${move_area_point[@]}"

click "${swap_box[@]}"
expect unswapped-white-dial "unticked, White's dial is back on the left" $white "${left_face[@]}"
expect unswapped-black-dial "and Black's on the right" $black "${right_face[@]}"

# A release counts only over the move area.
drag_off_move_area
expect_unchanged dragged-off "a press dragged 30 px off the move area hands nothing over" \
    $white "${move_area_point[@]}"
drag_onto_move_area
expect_unchanged dragged-onto "a press elsewhere let go over the move area hands nothing over" \
    $white "${move_area_point[@]}"

# The Shift keys stand for the buttons on their sides.
tap Shift_L
expect left-shift "a tap of the left Shift hands the move to Black" $black "${move_area_point[@]}"
tap Shift_L
expect_unchanged left-shift-again "a second left Shift does nothing while Black is on move" \
    $black "${move_area_point[@]}"
tap Shift_R
expect right-shift "a tap of the right Shift hands it back to White" $white "${move_area_point[@]}"
click "${swap_box[@]}"
expect swapped-for-keys "ticked again, White's dial is on the right" $white "${right_face[@]}"
tap Shift_L
expect_unchanged swapped-left-shift-white "swapped, the left Shift does not end White's move" \
    $white "${move_area_point[@]}"
tap Shift_R
expect swapped-right-shift "swapped, the right Shift ends White's move" \
    $black "${move_area_point[@]}"
tap Shift_L
expect swapped-left-shift "and the left Shift ends Black's" $white "${move_area_point[@]}"
click "${swap_box[@]}"
expect unswapped-for-keys "unticked, White's dial is back on the left" $white "${left_face[@]}"

# New games in which White has no time at all: capitals typed as a limit
# read as 0 minutes, and Shift held for them hands nothing over, whoever is
# on move. The limit boxes take typing only while the clock stands, so each
# game is started before the look, which waits for its running readouts.
click "${start_button[@]}"
type_capitals_into_white_limit AB Shift_L c
click "${start_button[@]}"
expect_unchanged capitals-white "capitals typed into a limit box hand nothing over (White on move)" \
    $white "${move_area_point[@]}"
expect no-time-white "with a limit of capitals (0) White's readout is red from the first tick" \
    $red "${left_readout_points[@]}"
expect no-time-black "while Black's, with time left, is green" $green "${right_readout_points[@]}"
click "${start_button[@]}"
tap Shift_L
expect stopped-left-shift "stopped, the left Shift hands the move to Black" \
    $black "${move_area_point[@]}"
type_capitals_into_white_limit XY Shift_R z
click "${start_button[@]}"
expect_unchanged capitals-black "capitals typed into a limit box hand nothing over (Black on move)" \
    $black "${move_area_point[@]}"
click "${start_button[@]}"
tap Shift_R
expect white-when-stopped "stopped, Black's right Shift gives White the move" \
    $white "${move_area_point[@]}"

x_session_program_alive || {
    echo "FAIL: the program ended by itself"
    failures=$((failures + 1))
}
x_session_end_test "$failures" "PASS: a countdown game played with the pointer and the Shift keys shows the right colours"
