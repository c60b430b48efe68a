# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Places of the controls that the end-to-end scripts point at or look at, as
# the window is designed: left, top, width and height in twips from the top-left
# corner of the window's client area, at 15 twips to the pixel (96 dpi).
# shellcheck disable=SC2034 # each script uses the places it needs

readonly twips_per_pixel=15

readonly start_button=(120 6960 2535 615)
readonly move_area=(3360 5040 2775 1215)
readonly swap_box=(240 6480 2415 375)
# White's limit box lies in the frame around the limits, at 240, 360 in it.
readonly white_limit=($((5160 + 240)) $((6360 + 360)) 735 480)
readonly black_limit=($((5160 + 1080)) $((6360 + 360)) 735 480)
readonly countdown_box=($((5160 + 2040)) $((6360 + 360)) 2055 615)
# The dials in their design places: White's on the left, Black's on the right.
readonly left_dial=(120 120 4575 4575)
readonly right_dial=(4800 120 4575 4575)
# The readout frames in their design places, and the hours, minutes and
# seconds boxes inside each frame.
readonly left_readout=(360 4920 2655 1335)
readonly right_readout=(6480 4920 2655 1335)
readonly readout_box_lefts=(240 960 1680)
readonly readout_box_top=600
readonly readout_box_width=735 readout_box_height=495
# The backing box behind each readout's three boxes, at 120, 480 in its frame.
readonly left_backing=($((left_readout[0] + 120)) $((left_readout[1] + 480)) 2415 735)
readonly right_backing=($((right_readout[0] + 120)) $((right_readout[1] + 480)) 2415 735)

# The centre of a control, in pixels from the client area's top-left corner.
centre() { echo $((($1 + $3 / 2) / twips_per_pixel)) $((($2 + $4 / 2) / twips_per_pixel)); }
