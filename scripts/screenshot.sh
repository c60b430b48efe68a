#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the real program on a private X server, a
# countdown game started with a click on Start, White's move handed over
# after a few seconds with the left button on the move area, and Black's
# clock running when the window is captured.
#
# Usage: scripts/screenshot.sh [PATH-TO-TAVROLO] [OUTPUT.png]
# The places it clicks at come from the design table, printed by
# TAVROLO_DESIGN_PLACES, by default the tavrolo_design_places built beside
# the program (tests/e2e/window_places.sh).
# Needs Xvfb, dbus-run-session, xdotool, xwininfo and ImageMagick's import
# (scripts/install-deps.sh installs them).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/src/tavrolo}
output=${2:-$root/docs/screenshot.png}
[ -x "$program" ] || {
    echo "no program at $program; build it first (cmake --build --preset release)" >&2
    exit 1
}
export TAVROLO_DESIGN_PLACES=${TAVROLO_DESIGN_PLACES:-$(dirname "$program")/../tests/tavrolo_design_places}

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/window_places.sh
source "$root/tests/e2e/window_places.sh"

trap x_session_close EXIT
x_session_open >&2 || exit 1
x_session_run "$program"
x_session_find_window >&2 || exit 1
window=$x_session_window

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
