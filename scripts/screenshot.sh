#!/usr/bin/env bash
# Takes docs/screenshot.png: the real program on a private X server, a
# countdown game started with a click on Start, White's move handed over
# after a few seconds with the left button on the move area, and Black's
# clock running when the window is captured.
#
# Usage: scripts/screenshot.sh [PATH-TO-TAVROLO] [OUTPUT.png]
# Needs Xvfb, xdotool, xwininfo and ImageMagick's import
# (scripts/install-deps.sh installs them).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/src/tavrolo}
output=${2:-$root/docs/screenshot.png}
[ -x "$program" ] || {
    echo "no program at $program; build it first (cmake --build --preset release)" >&2
    exit 1
}

# Places in the window's client area, in twips as designed, at 15 twips a
# pixel: the Start button and the move area.
readonly twips_per_pixel=15
readonly start_button=(120 6960 2535 615)
readonly move_area=(3360 5040 2775 1215)
# The centre of a control, in pixels from the client area's top-left corner.
centre() { echo $((($1 + $3 / 2) / twips_per_pixel)) $((($2 + $4 / 2) / twips_per_pixel)); }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$work/display" || {
    cat "$work/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$number"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrolo - ' | head -n 1) || {
    cat "$work/program.log" >&2
    exit 1
}

# A click on Start: the countdown box is ticked by design, so the game
# counts each player's 15 minutes down.
read -r x y < <(centre "${start_button[@]}")
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 4
# White ends the move: the left button released over the move area.
read -r x y < <(centre "${move_area[@]}")
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 3
# Off the controls, so that no hover highlight shows.
xdotool mousemove --window "$window" 630 510

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output ($(xwininfo -id "$window" | sed -n 's/^ *Width: //p')x$(xwininfo -id "$window" | sed -n 's/^ *Height: //p'))"
