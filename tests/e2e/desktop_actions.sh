#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry's actions, as a launcher shows and starts them: the entry
# passes desktop-file-validate; each action is named by the time control it
# starts ("Blitz 3+2": 3 minutes, 2 seconds a move), which its Exec line
# gives the program; and started as a launcher starts it, with the program
# found on the PATH, each opens the clock with its control: both limit
# boxes read the first period's minutes, the move area tells the moves to
# the time control where the first period has them, and White's first
# move gains the increment on his readout. Read off the desktop's
# accessibility bus (clock_texts.py).
#
# Usage: desktop_actions.sh PATH-TO-TAVROLO PATH-TO-DESKTOP-ENTRY
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
entry=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

require_tools desktop-file-validate
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"

# KEY of the group GROUP of the entry.
entry_value() {
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == group) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}
IFS=';' read -ra actions <<<"$(entry_value "Desktop Entry" Actions)"
[ "${#actions[@]}" -eq 3 ] || fail "the entry has ${#actions[@]} actions: ${actions[*]}"

x_session_open_test xte
a11y_session_open || exit 1
# A launcher runs an Exec line's program from the PATH.
mkdir "$x_session_dir/bin"
ln -s "$(realpath "$program")" "$x_session_dir/bin/tavrolo"

texts_of_clock() { /usr/bin/python3 "$here/clock_texts.py"; }
text_named() { sed -n "s/^$1\t//p" <<<"$texts"; }

for action in "${actions[@]}"; do
    name=$(entry_value "Desktop Action $action" Name)
    exec_line=$(entry_value "Desktop Action $action" Exec)
    echo "--- action $action: '$name', Exec=$exec_line"
    read -ra command <<<"$exec_line"
    # The name says the minutes and the increment; the Exec line's control
    # must be that one.
    if ! [[ $name =~ \ ([0-9]+)\+([0-9]+)$ ]]; then
        fail "the action's name '$name' does not say its minutes and increment"
        continue
    fi
    minutes=${BASH_REMATCH[1]} increment=${BASH_REMATCH[2]}
    if [ "${#command[@]}" -ne 3 ] || [ "${command[0]}" != tavrolo ] ||
        [ "${command[1]}" != --time-control ] || [[ $exec_line == *%* ]]; then
        fail "Exec=$exec_line is not 'tavrolo --time-control CONTROL'"
        continue
    fi
    written=${command[2]}
    first=${written%%:*}
    moves=""
    [[ $first != */* ]] || moves=${first%%/*}
    base=${first#*/}
    base=${base%%+*}
    [[ $first == *+"$increment" ]] || fail "'$name' starts $written, whose first increment is not $increment s"
    [ "$base" -eq $((minutes * 60)) ] || fail "'$name' starts $written, whose first period is not $minutes minutes"

    PATH="$x_session_dir/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_session_run "${command[@]}"
    x_session_find_window || exit 1
    texts=$(texts_of_clock) || fail "the clock's texts could not be read"
    for player in White Black; do
        limit=$(text_named "$player limit in minutes")
        [ "$limit" = "$minutes" ] || fail "'$name': $player's limit box reads '$limit', expected $minutes"
    done
    if [ -n "$moves" ]; then
        grep -qE "^White: [^,]*, $moves moves to the time control\. Black: " <<<"$(text_named 'Move area')" ||
            fail "'$name': the move area says '$(text_named 'Move area')', without White's $moves moves"
    fi

    # Start, and White moves: his readout gains his increment at the move,
    # less the moment between its reading and his key.
    xdotool mousemove --window "$x_session_window" 630 320
    read -r x y < <(centre "${start_button[@]}")
    if moved=$(/usr/bin/python3 "$here/clock_texts.py" --first-move "$x_session_window" "$x" "$y"); then
        before=$(sed -n 's/^before\t//p' <<<"$moved")
        after=$(sed -n 's/^after\t//p' <<<"$moved")
        if [ "$after" -gt "$before" ] && [ "$after" -le $((before + increment)) ]; then
            echo "ok: '$name': White's first move took his readout from $before s to $after s"
        else
            fail "'$name': White's first move took his readout from $before s to $after s, not up to $increment s more"
        fi
    else
        fail "'$name': White's first move could not be made"
    fi
    x_session_stop_program
done

x_session_end_test "$failures" "PASS: the entry validates, and each of its actions opens the clock with its time control"
