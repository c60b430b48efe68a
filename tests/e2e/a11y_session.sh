# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's accessibility bus on the private session of x_session.sh,
# with a listener that writes down what a screen reader hears of the
# program, for the tests of what a screen reader is told.
#
#   source tests/e2e/a11y_session.sh
#   a11y_session_start_test [--window-manager] PROGRAM
#                           # X server, session bus, accessibility bus,
#                           # listener, openbox if asked, PROGRAM's window
#   a11y_expect DESCRIPTION PATTERN [SECONDS]
#   a11y_expect_quiet DESCRIPTION SECONDS
#
# Every announcement a screen reader hears must be one a check expects:
# a11y_expect fails on each notification heard between the last match and
# its own, so that an announcement sent twice, or one sent where nothing
# happened, fails the test where it was heard.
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
# started before the program, and the program serving the bus; with
# --window-manager, openbox too.
a11y_session_start_test() {
    local options=()
    [ "$1" != --window-manager ] || {
        options=(--window-manager)
        shift
    }
    local program=$1
    x_session_open_test "${options[@]}" xte
    a11y_session_open || exit 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 x_session_run "$program"
    x_session_find_window || exit 1
}

# The notifications, as the listener writes them: what a screen reader
# speaks unasked.
readonly a11y_notification=$'^object:state-changed:showing\t1\tnotification\t'

# Fails, naming them, where notifications are among the events heard from
# line FROM to line TO of the listener's log (TO empty: to its end), for
# the check WHAT.
a11y_no_notification_in() {
    local what=$1 from=$2 to=$3 extra
    [ -z "$to" ] || [ "$to" -ge "$from" ] || return 0
    extra=$(sed -n "${from},${to:-\$}p" "$a11y_events" | grep -E -- "$a11y_notification") || true
    [ -z "$extra" ] || {
        echo "FAIL: announcements that no check expected, heard before $what:"
        echo "$extra"
        return 1
    }
}

# Waits up to SECONDS (default 15) for an event heard after the last one
# matched whose line matches the extended regular expression PATTERN; the
# fields are separated by tabs (\t in PATTERN). Says what it found, or what
# was heard instead, and returns non-zero where nothing matched, or where a
# notification was heard before the match (after the last one).
a11y_expect() {
    local what=$1 pattern=$2 patience=${3:-15} start=$SECONDS found from
    pattern=${pattern//\\t/$'\t'}
    while true; do
        found=$(tail -n "+$((a11y_seen + 1))" "$a11y_events" | grep -n -m 1 -E -- "$pattern") || true
        if [ -n "$found" ]; then
            from=$((a11y_seen + 1))
            a11y_seen=$((a11y_seen + ${found%%:*}))
            echo "heard $what: ${found#*:}"
            a11y_no_notification_in "$what" "$from" "$((a11y_seen - 1))"
            return
        fi
        [ $((SECONDS - start)) -lt "$patience" ] || break
        sleep 0.1
    done
    echo "FAIL: no $what within ${patience}s; heard since the last match:"
    tail -n "+$((a11y_seen + 1))" "$a11y_events"
    return 1
}

# Listens for SECONDS and fails where a notification was heard since the
# last match: nothing is to be announced meanwhile (DESCRIPTION says why).
# The next check looks at what is heard from then on.
a11y_expect_quiet() {
    local what=$1 seconds=$2 heard_so_far
    sleep "$seconds"
    heard_so_far=$(wc -l <"$a11y_events")
    a11y_no_notification_in "the end of $what" "$((a11y_seen + 1))" "$heard_so_far" || {
        a11y_seen=$heard_so_far
        return 1
    }
    a11y_seen=$heard_so_far
    echo "heard nothing announced: $what"
}
