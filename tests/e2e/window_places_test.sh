#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What window_places.sh makes of the design places program: the real one's
# places read in full, and a program that fails, prints what is neither a
# name nor whole numbers, or leaves out a place, fails the script that
# sources it instead of leaving it to click at nothing.
# Usage: window_places_test.sh PATH-TO-TAVROLO_DESIGN_PLACES
set -euo pipefail

printer=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The status of a script that sources window_places.sh with PROGRAM as the
# design places program, and prints the start button's place and the
# window's size.
sourced() {
    # shellcheck disable=SC2016 # the inner shell expands $1
    TAVROLO_DESIGN_PLACES=$1 bash -c 'set -euo pipefail; source "$1/window_places.sh"
        echo "${#start_button[@]} ${start_button[*]} ${window_width}x$window_height"' _ "$here"
}

read_in=$(sourced "$printer") || read_in="status $?"
[[ $read_in =~ ^4\ [0-9]+\ [0-9]+\ [0-9]+\ [0-9]+\ [0-9]+x[0-9]+$ ]] || {
    echo "FAIL: with $printer the start button and the window read '$read_in'"
    failures=$((failures + 1))
}

# A stand-in that prints the real program's output with one change.
stand_in() {
    local name=$1 edit=$2
    "$printer" | sed "$edit" >"$work/$name.txt"
    printf '#!/bin/sh\ncat %q\n' "$work/$name.txt" >"$work/$name"
    chmod +x "$work/$name"
    echo "$work/$name"
}
# What the stand-in does to the real output, as sed does it.
while read -r what edit; do
    status=0
    sourced "$(stand_in "$what" "$edit")" >/dev/null 2>"$work/$what.err" || status=$?
    if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
        echo "FAIL: window_places.sh took a program that $what (status $status)"
        failures=$((failures + 1))
    fi
done <<'CASES'
prints-no-start-button /^CbAvvia=/d
prints-no-window-size /^window_pixels=/d
prints-a-fraction s/^CbAvvia=120 /CbAvvia=120.5 /
prints-a-command s/^CbAvvia=.*/CbAvvia=$(touch\ pwned)/
prints-a-bad-name s/^CbAvvia=/Cb;Avvia=/
CASES
status=0
sourced /bin/false >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || {
    echo "FAIL: window_places.sh took a program that fails (status $status)"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the window's places are read in full, and output that is not places fails"
