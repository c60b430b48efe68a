#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window looks as designed on any desktop theme. Debian's Qt recommends
# its GTK platform theme, through which a GNOME desktop's theme reaches Qt
# programs: the window opened with the dark Adwaita theme and with the
# high-contrast inverse one must be the same pixels as with no theme, where
# Qt draws its own light colours. The design's light system colours are
# looked at in the window without a theme: the window's light grey
# background, White's readout white, White's dial ring black. A dialog of the
# program, the message that refuses a limit, follows the theme: that shows
# the theme was in effect.
#
# Usage: desktop_theme.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

x_session_open_test --window-manager import compare convert xwininfo
work=$(mktemp -d)
close_all() {
    local status=$?
    rm -rf "$work"
    x_session_close "$status"
}
trap close_all EXIT
# Qt's GTK theme must be there, or each theme below would be no theme at all.
compgen -G '/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so' >/dev/null || {
    echo "FAIL: Qt's GTK platform theme is not installed (qt6-gtk-platformtheme; scripts/install-deps.sh)"
    exit 1
}

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

# A picture of WINDOW once two captures 0.2 s apart agree, so that a frame
# still being drawn is never taken; written to FILE.
# Usage: steady_capture WINDOW FILE
steady_capture() {
    local window=$1 file=$2 last="" now start=$SECONDS
    while [ $((SECONDS - start)) -lt 20 ]; do
        import -window "$window" -depth 8 "$work/capture.png"
        now=$(convert "$work/capture.png" rgb:- | md5sum)
        if [ "$now" = "$last" ]; then
            mv "$work/capture.png" "$file"
            return 0
        fi
        last=$now
        sleep 0.2
    done
    fail "the window $window never stood still"
    return 1
}

# The colour of one pixel of a picture, as r,g,b.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# The window opened with the theme given in the environment (nothing for no
# theme), the keyboard focus moved from White's hours box, whose caret
# blinks, to the move area with Tab as a player moves it, and the pointer off
# the window; its picture goes to NAME.png. Then Start with a limit the
# clock refuses, and the refusal's dialog goes to NAME-dialog.png.
# Usage: capture_with NAME [VARIABLE=VALUE...]
capture_with() {
    local name=$1 window dialog x y
    shift
    x_session_run env "$@" "$program"
    x_session_find_window || exit 1
    window=$x_session_window
    xdotool windowfocus --sync "$window"
    xdotool key Tab Tab Tab Tab
    xdotool mousemove 0 0
    if ! steady_capture "$window" "$work/$name.png"; then
        x_session_stop_program
        return
    fi

    read -r x y < <(centre "${white_limit[@]}")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    xdotool key ctrl+a type 99999999999
    read -r x y < <(centre "${start_button[@]}")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    xdotool mousemove 0 0
    dialog=""
    x_session_wait_for 20 find_dialog "$window" || fail "$name: no dialog refused the limit"
    [ -z "$dialog" ] || steady_capture "$dialog" "$work/$name-dialog.png" || true
    x_session_stop_program
}

# Sets `dialog` to a window of the program's other than WINDOW, once shown.
find_dialog() {
    dialog=$(xdotool search --onlyvisible --name '^Tavrolo - ' 2>/dev/null | grep -vx "$1" |
        head -n 1) || true
    [ -n "$dialog" ]
}

capture_with default
capture_with dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
capture_with high-contrast QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrastInverse

# The design's system colours, without a theme.
read -r -a white_hours <<<"${window_design[TnT1(0)]:?$window_unprinted}"
readonly dial_centre_row=$(((left_dial[1] + left_dial[3] / 2) / twips_per_pixel))
readonly dial_left=$((left_dial[0] / twips_per_pixel))
if [ -f "$work/default.png" ]; then
    [ "$(pixel "$work/default.png" 2 2)" = 239,239,239 ] ||
        fail "the window's background is $(pixel "$work/default.png" 2 2), not light grey"
    read -r x y < <(echo $((white_hours[0] / twips_per_pixel + 2)) $((white_hours[1] / twips_per_pixel + 2)))
    [ "$(pixel "$work/default.png" "$x" "$y")" = 255,255,255 ] ||
        fail "White's readout is $(pixel "$work/default.png" "$x" "$y"), not white"
    # The darkest pixel across the left edge of White's dial, on its ring.
    ring=$(convert "$work/default.png" -crop "40x1+$dial_left+$dial_centre_row" +repage \
        -format '%[fx:int(255*minima.r)],%[fx:int(255*minima.g)],%[fx:int(255*minima.b)]' info:)
    [ "$ring" = 0,0,0 ] || fail "White's dial ring is at darkest $ring, not black"
fi

for theme in dark high-contrast; do
    if [ ! -f "$work/$theme.png" ] || [ ! -f "$work/default.png" ]; then
        continue
    fi
    differing=$(compare -metric AE "$work/default.png" "$work/$theme.png" null: 2>&1) || true
    if [ "$differing" = 0 ]; then
        echo "the $theme theme: the window is the same $(identify -format '%wx%h' "$work/$theme.png") pixels as without a theme"
    else
        fail "the $theme theme changed $differing pixels of the window"
    fi
done

# The dialogs took the themes: the dark one's background is dark, and the
# high-contrast one is drawn otherwise than without a theme (Qt 6.4's GTK
# theme gives it the theme's font, if not its colours).
if [ -f "$work/default-dialog.png" ] && [ -f "$work/dark-dialog.png" ]; then
    background=$(pixel "$work/dark-dialog.png" 2 2)
    IFS=, read -r r g b <<<"$background"
    [ $((r + g + b)) -lt 384 ] ||
        fail "the dialog under the dark theme has a light background ($background): no theme took effect"
    echo "the dialog's background: $(pixel "$work/default-dialog.png" 2 2) without a theme, $background dark"
fi
if [ -f "$work/default-dialog.png" ] && [ -f "$work/high-contrast-dialog.png" ]; then
    if [ "$(identify -format '%wx%h' "$work/default-dialog.png")" = "$(identify -format '%wx%h' "$work/high-contrast-dialog.png")" ] &&
        [ "$(compare -metric AE "$work/default-dialog.png" "$work/high-contrast-dialog.png" null: 2>&1 || true)" = 0 ]; then
        fail "the dialog under the high-contrast theme is drawn as without a theme: no theme took effect"
    fi
fi

x_session_end_test "$failures" "PASS: the window keeps the design's look under a dark and a high-contrast desktop theme"
