# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's accessibility bus on the private session of x_session.sh,
# with a listener that writes down what a screen reader hears of the
# program, for the tests of what a screen reader is told.
#
#   source tests/e2e/a11y_session.sh
#   a11y_session_start_test PROGRAM   # X server, session bus, accessibility
#                                     # bus, listener, and PROGRAM's window
#   a11y_expect DESCRIPTION PATTERN [SECONDS]
#
# The accessibility bus (at-spi-bus-launcher, which starts the registry
# daemon on it) keeps its socket under the session's own XDG_RUNTIME_DIR,
# so that sessions side by side never share one. The program is started
# with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: Qt then serves the bus whether or
# not a screen reader has asked the desktop for it.

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

a11y_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly a11y_bus_launcher=/usr/libexec/at-spi-bus-launcher
# What the listener heard, one event a line (atspi_events.py).
a11y_events=""
# Lines of a11y_events already matched by a11y_expect.
a11y_seen=0

# Starts the accessibility bus on the session bus and the listener on it,
# and waits until the listener listens.
a11y_session_open() {
    [ -x "$a11y_bus_launcher" ] || {
        echo "FAIL: $a11y_bus_launcher is missing; scripts/install-deps.sh installs at-spi2-core"
        return 1
    }
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
        echo "FAIL: pyatspi is missing; scripts/install-deps.sh installs python3-pyatspi"
        return 1
    }
    export XDG_RUNTIME_DIR=$x_session_dir/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    x_session_spawn a11y-bus.log "$a11y_bus_launcher" --launch-immediately
    a11y_events=$x_session_dir/a11y-events.log
    setsid /usr/bin/python3 "$a11y_here/atspi_events.py" Tavrolo >"$a11y_events" \
        2>"$x_session_dir/a11y-listener.log" &
    local listener=$! start=$SECONDS
    x_session_track "$listener"
    until grep -qx listening "$a11y_events" 2>/dev/null; do
        if [ $((SECONDS - start)) -ge 30 ] || ! kill -0 "$listener" 2>/dev/null; then
            echo "the accessibility listener did not start:"
            cat "$x_session_dir/a11y-bus.log" "$x_session_dir/a11y-listener.log"
            return 1
        fi
        sleep 0.2
    done
    a11y_seen=1
}

# As x_session_start_test, with the accessibility bus and its listener
# started before the program, and the program serving the bus.
a11y_session_start_test() {
    local program=$1
    x_session_open_test xte
    a11y_session_open || exit 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_session_run "$program"
    x_session_find_window || exit 1
}

# Waits up to SECONDS (default 15) for an event heard after the last one
# matched whose line matches the extended regular expression PATTERN; the
# fields are separated by tabs (\t in PATTERN). Says what it found, or what
# was heard instead, and returns non-zero where nothing matched.
a11y_expect() {
    local what=$1 pattern=$2 patience=${3:-15} start=$SECONDS found
    pattern=${pattern//\\t/$'\t'}
    while true; do
        found=$(tail -n "+$((a11y_seen + 1))" "$a11y_events" | grep -n -m 1 -E -- "$pattern") || true
        if [ -n "$found" ]; then
            a11y_seen=$((a11y_seen + ${found%%:*}))
            echo "heard $what: ${found#*:}"
            return 0
        fi
        [ $((SECONDS - start)) -lt "$patience" ] || break
        sleep 0.1
    done
    echo "FAIL: no $what within ${patience}s; heard since the last match:"
    tail -n "+$((a11y_seen + 1))" "$a11y_events"
    return 1
}
