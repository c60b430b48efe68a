#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock's window as a screen reader finds it through AT-SPI, the
# desktop's accessibility bus: among the program's accessible objects the
# window is a frame, named by its title.
#
# The program runs with Qt's accessibility bridge on, as under a screen
# reader; the accessibility bus is started by the session bus on demand
# (at-spi2-core), and read with gdbus.
#
# Usage: window_frame.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_require gdbus
[ -x /usr/libexec/at-spi-bus-launcher ] || {
    echo "FAIL: at-spi2-core is missing; scripts/install-deps.sh installs it"
    exit 1
}

# Qt's bridge waits for a screen reader to ask for it unless told otherwise.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x_session_start_test "$program" xdotool

a11y_call() { # DEST PATH METHOD [ARGS]: a call on the accessibility bus
    gdbus call --address "$a11y" --dest "$1" --object-path "$2" --method "$3" "${@:4}"
}
# The objects a GetChildren reply lists, "NAME PATH" a line.
children() { grep -o "'[^']*', objectpath '[^']*'" | sed "s/^'\([^']*\)', objectpath '\([^']*\)'$/\1 \2/"; }

a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)$/\1/")
[ -n "$a11y" ] || {
    echo "FAIL: no accessibility bus"
    exit 1
}

# The program's application object appears once its bridge has registered.
start=$SECONDS
app=""
while [ -z "$app" ]; do
    while read -r name path; do
        reply=$(a11y_call "$name" "$path" org.freedesktop.DBus.Properties.Get \
            org.a11y.atspi.Accessible Name 2>/dev/null) || continue
        [ "$reply" != "(<'Tavrolo'>,)" ] || app="$name"
    done < <(a11y_call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren | children)
    [ -n "$app" ] || [ $((SECONDS - start)) -lt 20 ] || {
        echo "FAIL: no application named Tavrolo on the accessibility bus"
        x_session_program_log
        exit 1
    }
    [ -n "$app" ] || sleep 0.2
done

title=$(xdotool getwindowname "$x_session_window")
read -r _ window < <(a11y_call "$app" /org/a11y/atspi/accessible/root \
    org.a11y.atspi.Accessible.GetChildren | children)
role=$(a11y_call "$app" "$window" org.a11y.atspi.Accessible.GetRoleName)
name=$(a11y_call "$app" "$window" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name)
failures=0
[ "$role" = "('frame',)" ] || {
    echo "FAIL: the window's role is $role, not a frame"
    failures=$((failures + 1))
}
[ "$name" = "(<'$title'>,)" ] || {
    echo "FAIL: the window is named $name, not by its title '$title'"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ] || exit 1
echo "PASS: to AT-SPI the window is a frame named '$title'"
