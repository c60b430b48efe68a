#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard focus shows on every stop of the tab order. Real Tab keys on
# a private X server walk the focus from White's hours box, where the window
# opens with it, round the whole order and back: while a stop holds the
# focus a ring 2 pixels thick all round it, at most 3 pixels in from its
# edge, has changed by 3:1 or more (the WCAG contrast ratio) from its look
# without the focus, nothing changed on a picture box's border, and it
# looks as it did before once the focus has moved on.
#
# Usage: focus_visible.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started. A failed check
# leaves PNGs of what was compared in the current directory.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

x_session_start_test "$program" import convert compare
window=$x_session_window

# Long enough for a repaint on a loaded machine.
readonly patience=5
# Tab presses from White's hours box to each stop, in the window's tab order,
# with each stop's place in twips and the width in pixels of a border that
# the focus must leave as it is (the picture boxes'; the other controls'
# borders are their style's to draw). Pause is passed over while no game
# runs. A readout box's neighbour covers its last 15 twips: its place here
# is the part that shows.
readonly covered=15
box_at() { # READOUT BOX-INDEX: a readout box's place
    local -n readout=$1
    local width=$readout_box_width
    [ "$2" -eq 2 ] || width=$((width - covered))
    echo $((readout[0] + readout_box_lefts[$2])) $((readout[1] + readout_box_top)) \
        "$width" "$readout_box_height"
}
readonly stops=(
    "black-hours 1 $(box_at right_readout 0) 0"
    "black-minutes 2 $(box_at right_readout 1) 0"
    "black-seconds 3 $(box_at right_readout 2) 0"
    "move-area 4 ${move_area[*]} 2"
    "start 5 ${start_button[*]} 0"
    "swap-positions 6 ${swap_box[*]} 0"
    "white-minutes 7 $(box_at left_readout 1) 0"
    "activate-countdown 8 ${countdown_box[*]} 0"
    "white-limit 9 ${white_limit[*]} 0"
    "black-limit 10 ${black_limit[*]} 0"
    "white-backing 11 ${left_backing[*]} 2"
    "black-backing 12 ${right_backing[*]} 2"
    "white-dial 13 ${left_dial[*]} 0"
    "black-dial 14 ${right_dial[*]} 0"
    "white-seconds 15 $(box_at left_readout 2) 0"
    "white-hours 16 $(box_at left_readout 0) 0"
)

shot=$x_session_dir/shot.ppm
capture() { import -window "$window" -depth 8 "ppm:$shot"; }
# crop OUT LEFT TOP WIDTH HEIGHT (pixels): that part of the last capture.
crop() { convert "ppm:$shot" -crop "$4x$5+$2+$3" +repage "ppm:$1"; }
# How many pixels of two images of one size differ. compare exits 1 when
# they differ and 2 when it could not compare them, which ends the test.
differing() {
    local count
    count=$(compare -metric AE "ppm:$1" "ppm:$2" null: 2>&1) || [ $? -eq 1 ] || {
        echo "FAIL: compare could not compare $1 and $2: $count" >&2
        exit 1
    }
    echo "$count"
}

# Pixels of a place given in twips.
in_pixels() { echo $(($1 / twips_per_pixel)) $(($2 / twips_per_pixel)) $(($3 / twips_per_pixel)) $(($4 / twips_per_pixel)); }

failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
    local image
    for image in "${@:2}"; do
        convert "ppm:$image" "focus_visible-$(basename "$image" .ppm).png"
    done
}

# With no window manager to give the new window the input focus, the X
# server's focus follows the pointer, and Qt takes a window that only has
# the pointer for inactive: it moves its focus on Tab but shows it nowhere.
# So the window is given the focus as a window manager gives it, and the
# pointer rests off the controls, in the window's grey between Black's dial
# and readout, where no tooltip or hover shows.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 630 320
sleep 0.3
capture
cp "$shot" "$x_session_dir/opening.ppm"

# A stop's place in pixels, whole and inside its border.
place() {
    local _name _at left top width height border
    read -r _name _at left top width height border <<<"$1"
    read -r x y w h <<<"$(in_pixels "$left" "$top" "$width" "$height")"
    inner=($((x + border)) $((y + border)) $((w - 2 * border)) $((h - 2 * border)))
}
name_of() { echo "${1%% *}"; }
# Places a stop and names it: sets name, its place and designed, the file of
# its look before Tab came to it.
take_stop() {
    name=$(name_of "$1")
    place "$1"
    designed=$x_session_dir/$name-designed.ppm
}
at_of() {
    local _name at _rest
    read -r _name at _rest <<<"$1"
    echo "$at"
}

# The box as it looked before Tab came to it.
keep_designed() {
    take_stop "$1"
    crop "$designed" "$x" "$y" "$w" "$h"
    crop "$x_session_dir/$name-designed-inner.ppm" "${inner[@]}"
}

# watch_box DESIGNED OUT changed|same: captures the box just placed into OUT
# until it differs from DESIGNED, or is the same, or patience runs out, and
# sets differ to the number of pixels that differ.
watch_box() {
    local start=$SECONDS
    while true; do
        capture
        crop "$2" "$x" "$y" "$w" "$h"
        differ=$(differing "$1" "$2")
        case $3 in
            changed) [ "$differ" -eq 0 ] || return 0 ;;
            same) [ "$differ" -ne 0 ] || return 0 ;;
        esac
        [ $((SECONDS - start)) -lt $patience ] || return 0
        sleep 0.1
    done
}

# The least contrast, as WCAG reckons it, by which the pixels of a 2-pixel
# band all round the image changed between DESIGNED and FOCUSED, the band
# lying DEPTH pixels in from the edge.
# Usage: band_contrast DESIGNED FOCUSED DEPTH WIDTH HEIGHT
band_contrast() {
    local image
    for image in "$1" "$2"; do
        convert "ppm:$image" -colorspace RGB -grayscale Rec709Luminance -depth 16 \
            "pgm:$image.luminance"
    done
    # The ratio over 21, its greatest, with the inside of the band at 21.
    convert "pgm:$1.luminance" "pgm:$2.luminance" \
        -fx '(max(u,v)+0.05)/(min(u,v)+0.05)/21' \
        -crop "$(($4 - 2 * $3))x$(($5 - 2 * $3))+$3+$3" +repage \
        -fill white -draw "rectangle 2,2 $(($4 - 2 * $3 - 3)),$(($5 - 2 * $3 - 3))" \
        -format '%[fx:minima*21]' info:
}

# The box holds the focus: a full ring of pixels changed by 3:1 or more lies
# at most 3 pixels inside its edge, and none changed on its border.
check_ring() {
    local depth least best=0
    for depth in 0 1 2 3; do
        least=$(band_contrast "$designed" "$1" "$depth" "$w" "$h")
        if awk -v c="$least" 'BEGIN { exit !(c >= 3) }'; then
            echo "ok: $name shows a ring $depth px in whose pixels changed by $least:1 at least"
            return
        fi
        best=$(awk -v a="$best" -v b="$least" 'BEGIN { print (b > a ? b : a) }')
    done
    fail "$name: no 2-pixel ring changed by 3:1 all round; the best band changed by $best:1" \
        "$designed" "$1"
}

# The box holds the focus: pixels inside its border changed, none on it.
check_focused() {
    take_stop "$1"
    local focused=$x_session_dir/$name-focused.ppm changed inside
    watch_box "$designed" "$focused" changed
    changed=$differ
    crop "$x_session_dir/$name-focused-inner.ppm" "${inner[@]}"
    inside=$(differing "$x_session_dir/$name-designed-inner.ppm" "$x_session_dir/$name-focused-inner.ppm")
    if [ "$changed" -eq 0 ]; then
        fail "$name: the focus does not show: no pixel changed" "$designed" "$focused"
    elif [ "$changed" -ne "$inside" ]; then
        fail "$name: $((changed - inside)) pixels of the border changed" "$designed" "$focused"
    else
        echo "ok: $name shows the focus: $inside of its $((inner[2] * inner[3])) pixels inside the border changed"
    fi
    check_ring "$focused"
}

# The focus has moved on: the box looks as it did before.
check_left() {
    take_stop "$1"
    local after=$x_session_dir/$name-after.ppm left_over
    watch_box "$designed" "$after" same
    left_over=$differ
    if [ "$left_over" -ne 0 ]; then
        fail "$name: $left_over pixels still changed once the focus moved on" "$designed" "$after"
    else
        echo "ok: $name looks as before once the focus has moved on"
    fi
}

last=$(at_of "${stops[-1]}")
for ((press = 1; press <= last + 1; press++)); do
    capture
    for stop in "${stops[@]}"; do
        if [ "$(at_of "$stop")" -eq "$press" ]; then keep_designed "$stop"; fi
    done
    xdotool key Tab
    for stop in "${stops[@]}"; do
        case $(($(at_of "$stop") - press)) in
            0) check_focused "$stop" ;;
            -1) check_left "$stop" ;;
        esac
    done
done

# The move area and the dials lie clear of White's hours box, whose cursor
# blinks: as the window opened, they looked as they do without the focus.
for stop in "${stops[@]}"; do
    case $(name_of "$stop") in move-area | white-dial | black-dial) ;; *) continue ;; esac
    take_stop "$stop"
    cp "$x_session_dir/opening.ppm" "$shot"
    opening=$x_session_dir/$name-opening.ppm
    crop "$opening" "$x" "$y" "$w" "$h"
    changed=$(differing "$opening" "$designed")
    if [ "$changed" -ne 0 ]; then
        fail "$name: $changed pixels of the first frame differ from the look without the focus" \
            "$opening" "$designed"
    else
        echo "ok: $name in the first frame looks as without the focus"
    fi
done

x_session_program_alive || {
    echo "FAIL: the program ended by itself"
    failures=$((failures + 1))
}
x_session_end_test "$failures" "PASS: Tab shows a ring of 3:1 or more on every stop, and takes it off again"
