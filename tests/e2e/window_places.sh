# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's place and size, and the places of the controls that the
# scripts driving the shown window point at or look at, as the design table
# gives them: the program named by TAVROLO_DESIGN_PLACES (tavrolo_design_places,
# which ctest names for each test) prints them, and this file reads them into
# the variables below. A control's place is its left, top, width and height
# in twips from the top-left corner of the window's client area. Without the
# program, or with output it cannot read, the script that sources this fails.
# shellcheck disable=SC2034 # each script uses the places it needs
# shellcheck disable=SC2206 # the numbers are split unquoted: checked to be whole numbers

window_places_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

declare -A window_design=()
[ -x "${TAVROLO_DESIGN_PLACES:-}" ] ||
    window_places_fail "TAVROLO_DESIGN_PLACES='${TAVROLO_DESIGN_PLACES:-}' is no program" \
        "that prints the window's design places (build tavrolo_design_places)"
window_design_text=$("$TAVROLO_DESIGN_PLACES") ||
    window_places_fail "$TAVROLO_DESIGN_PLACES could not print the window's design places"
# Only names and whole numbers are taken, so that the numbers below may be
# split into arrays unquoted.
while IFS='=' read -r window_key window_numbers; do
    [[ $window_key =~ ^[A-Za-z_][A-Za-z0-9_]*(\([0-9]+\))?$ &&
        $window_numbers =~ ^-?[0-9]+( -?[0-9]+)*$ ]] ||
        window_places_fail "$TAVROLO_DESIGN_PLACES printed '$window_key=$window_numbers'"
    window_design[$window_key]=$window_numbers
done <<<"$window_design_text"
# A place the program did not print ends the script, naming it.
window_unprinted="not printed by $TAVROLO_DESIGN_PLACES"
unset window_design_text window_key window_numbers

readonly twips_per_pixel=${window_design[twips_per_pixel]:?$window_unprinted}
# Where the window opens and the fixed size of its client area, in pixels.
read -r window_left window_top window_width window_height \
    <<<"${window_design[window_pixels]:?$window_unprinted}"
readonly window_left window_top window_width window_height

readonly -a start_button=(${window_design[CbAvvia]:?$window_unprinted})
readonly -a move_area=(${window_design[AreaMossa]:?$window_unprinted})
readonly -a swap_box=(${window_design[CkSwap]:?$window_unprinted})
# In the frame around the limits.
readonly -a white_limit=(${window_design[WLim]:?$window_unprinted})
readonly -a black_limit=(${window_design[BLim]:?$window_unprinted})
readonly -a countdown_box=(${window_design[CkLimit]:?$window_unprinted})
# The dials in their design places: White's on the left, Black's on the right.
readonly -a left_dial=(${window_design[Oro1]:?$window_unprinted})
readonly -a right_dial=(${window_design[Oro2]:?$window_unprinted})
# The readout frames in their design places, and the box behind each
# readout's three boxes.
readonly -a left_readout=(${window_design[Tempi(0)]:?$window_unprinted})
readonly -a right_readout=(${window_design[Tempi(1)]:?$window_unprinted})
readonly -a left_backing=(${window_design[Picture1]:?$window_unprinted})
readonly -a right_backing=(${window_design[Picture2]:?$window_unprinted})
# The hours, minutes and seconds boxes, in twips from their frame's corner;
# both readouts lay them out alike.
hours_box=(${window_design[TnT1(0)]:?$window_unprinted})
minutes_box=(${window_design[TnT1(1)]:?$window_unprinted})
seconds_box=(${window_design[TnT1(2)]:?$window_unprinted})
readonly readout_box_lefts=($((hours_box[0] - left_readout[0]))
    $((minutes_box[0] - left_readout[0])) $((seconds_box[0] - left_readout[0])))
readonly readout_box_top=$((hours_box[1] - left_readout[1]))
readonly readout_box_width=${hours_box[2]} readout_box_height=${hours_box[3]}
unset hours_box minutes_box seconds_box

# The centre of a control, in pixels from the client area's top-left corner.
centre() { echo $((($1 + $3 / 2) / twips_per_pixel)) $((($2 + $4 / 2) / twips_per_pixel)); }
