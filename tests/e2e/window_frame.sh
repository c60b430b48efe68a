#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock's window as a screen reader finds it through AT-SPI, the
# desktop's accessibility bus (a11y_session.sh): among the program's
# accessible objects the window is a frame, named by its title, and the
# notification its announcements show as is one of its children, found by
# walking them, which gives its own index and the window as its parent.
#
# Usage: window_frame.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_on_own_bus "$@"

a11y_session_start_test "$program"
title=$(xdotool getwindowname "$x_session_window")

# The role and the name of the program's first accessible object, as
# pyatspi reads them off the bus, once the program is listed there; then,
# for each of its children that is a notification, the index it was found
# at, the index it gives in its parent and its parent's name.
frame=""
start=$SECONDS
until frame=$(/usr/bin/python3 - <<'PYTHON' 2>/dev/null
import sys
import pyatspi

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "Tavrolo" and app.childCount > 0:
        window = app.getChildAtIndex(0)
        print(window.getRoleName())
        print(window.name)
        for index in range(window.childCount):
            child = window.getChildAtIndex(index)
            if child is not None and child.getRoleName() == "notification":
                print(index, child.getIndexInParent(), child.parent.name)
        sys.exit(0)
sys.exit(1)
PYTHON
); do
    [ $((SECONDS - start)) -lt 20 ] || {
        echo "FAIL: no application named Tavrolo with a window on the accessibility bus"
        exit 1
    }
    sleep 0.2
done
role=$(sed -n 1p <<<"$frame")
name=$(sed -n 2p <<<"$frame")
notifications=$(sed -n '3,$p' <<<"$frame")

failures=0
[ "$role" = frame ] || {
    echo "FAIL: the window's role is '$role', not a frame"
    failures=$((failures + 1))
}
[ "$name" = "$title" ] || {
    echo "FAIL: the window is named '$name', not by its title '$title'"
    failures=$((failures + 1))
}
read -r found_at index_in_parent parent_name <<<"$notifications" || true
if [ "$(wc -l <<<"$notifications")" -ne 1 ] || [ -z "$found_at" ]; then
    echo "FAIL: the window's children hold $(grep -c . <<<"$notifications") notifications, not 1: '$notifications'"
    failures=$((failures + 1))
elif [ "$index_in_parent" != "$found_at" ] || [ "$parent_name" != "$title" ]; then
    echo "FAIL: the notification, child $found_at of the window, gives index $index_in_parent in a parent named '$parent_name'"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "PASS: to AT-SPI the window is a frame named '$title', with its notification as child $found_at"
