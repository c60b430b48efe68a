# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server, a session bus and the program on them, for the scripts
# that drive the real window: the end-to-end tests, the package test and the
# screenshot.
#
#   source tests/e2e/x_session.sh
#   x_session_on_own_bus "$@"     # first: the script anew on a session bus
#                                 # of its own (dbus-run-session)
#   trap x_session_close EXIT     # or call x_session_close from your own trap
#   x_session_open || ...         # Xvfb on a free display, DISPLAY exported
#   x_session_open_window_manager || ...  # openbox, where a test needs one
#   x_session_run PROGRAM [ARGS]  # started as a user would, on that display
#   x_session_find_window || ...  # sets x_session_window
#
# A test calls these through x_session_open_test (session, bus, window
# manager, the tools it needs) or x_session_start_test (and the program),
# and ends with x_session_end_test FAILURES MESSAGE.
#
# The program gets the session bus a desktop gives it: while the window is
# built, Qt's accessibility bridge connects to the session bus, and where no
# bus runs libdbus forks the program to launch one, which a sanitizer build
# does not survive reliably. The bus is the script's own, never the desktop's
# of whoever runs it: x_session_on_own_bus runs the script under
# dbus-run-session, which starts a bus, waits until it serves and ends it with
# the script, and x_session_open will not go on without it.
# `x_session_open --no-session-bus` leaves the bus out, as a bare X session
# without a desktop runs the program.
#
# Everything the session starts runs in a session (and so a process group) of
# its own, which x_session_close ends whole, newest first, so that the X
# server closes cleanly: a process the program forked goes with it. A test
# killed outright (a ctest timeout sends SIGKILL) never runs its trap; ctest
# therefore runs each such test as the first process of a PID namespace of
# its own (own_pid_namespace.sh), whose end the kernel makes the end of all
# the test started, a daemon that detached itself included. Start these
# scripts without job control (as scripts run), so that setsid needs no fork.
#
# The X server runs with -noreset. Without it, an X server resets each time
# its last client disconnects and refuses a client that connects meanwhile;
# the session's own short-lived probes (xdpyinfo, wmctrl, xdotool) are often
# that last client while openbox or the program is still connecting, so on a
# busy machine with few cores a test would now and then fail at its start.
# Nothing else is started on the display before a client has connected to it.
#
# The functions report what went wrong and return non-zero; the caller decides
# whether that is a failure or a skip. Output of Xvfb, the bus, the window
# manager and the program goes to files in $x_session_dir, which
# x_session_close removes. Where a client could not connect or the test
# failed, the X server's state and log are printed before that
# (x_session_report_server).

# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "${BASH_SOURCE[0]}")/skip.sh"
# shellcheck source-path=SCRIPTDIR source=../support/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"

x_session_dir=""
x_session_window=""
x_session_program_pid=""
x_session_server_pid=""
x_session_server_reported=false
x_session_announced=""
x_session_started_pid=""
# The process x_session_spawn started last.
x_session_spawned_pid=""
# The leaders of the process groups the session started, oldest first.
x_session_groups=()
# The size of the X server's screen, which a test may set before it opens
# the session.
x_session_screen=1280x1024

# Runs the calling script anew, with ARGS, on a session bus of its own;
# returns at once where it already runs on one. Call it before the script
# starts anything.
# Usage: x_session_on_own_bus "$@"
x_session_on_own_bus() {
    [ -z "${X_SESSION_OWN_BUS:-}" ] || return 0
    require_tools dbus-run-session
    X_SESSION_OWN_BUS=1 exec dbus-run-session -- "$BASH" "$0" "$@"
}

# Starts Xvfb (x_session_open_server) for a script on its own session bus
# (x_session_on_own_bus); given --no-session-bus, for one that leaves the
# program no bus at all.
x_session_open() {
    if [ "${1:-}" = --no-session-bus ]; then
        unset DBUS_SESSION_BUS_ADDRESS
    else
        x_session_have_own_bus || return 1
    fi
    x_session_open_server
}

# Whether the script runs on its own session bus (x_session_on_own_bus).
x_session_have_own_bus() {
    [ -n "${X_SESSION_OWN_BUS:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && return 0
    echo "no session bus of the script's own: it calls x_session_on_own_bus first"
    return 1
}

# Starts Xvfb at 96 dots per inch, the resolution the window is designed for
# (15 twips to the pixel), and exports its DISPLAY.
x_session_open_server() {
    x_session_dir=$(mktemp -d)
    # Xvfb picks a free display itself and tells its number.
    x_session_start_announcing Xvfb -displayfd 3 -noreset -screen 0 "${x_session_screen}x24" -dpi 96 \
        -nolisten tcp || return 1
    x_session_server_pid=$x_session_started_pid
    export DISPLAY=":$x_session_announced"
    x_session_await_server
}

# Waits up to 20 seconds until a client can connect to the display and ask
# the server something; a server that has announced its display may still be
# setting up.
x_session_await_server() {
    local start=$SECONDS
    have_tools xdpyinfo || return 1
    until xdpyinfo >/dev/null 2>&1; do
        if [ $((SECONDS - start)) -ge 20 ] || ! kill -0 "$x_session_server_pid" 2>/dev/null; then
            echo "no client could connect to the X server on $DISPLAY:"
            x_session_report_server
            return 1
        fi
        sleep 0.1
    done
}

# Prints whether the X server still runs and accepts a client, and its log.
x_session_report_server() {
    x_session_server_reported=true
    if [ -z "$x_session_server_pid" ]; then
        echo "--- no X server was started"
        return
    fi
    if ! kill -0 "$x_session_server_pid" 2>/dev/null; then
        echo "--- the X server (Xvfb, pid $x_session_server_pid) has ended"
    elif xdpyinfo >/dev/null 2>&1; then
        echo "--- the X server (Xvfb, pid $x_session_server_pid) runs and accepts clients on $DISPLAY"
    else
        echo "--- the X server (Xvfb, pid $x_session_server_pid) runs but refuses clients on $DISPLAY"
    fi
    echo "--- its log:"
    cat "$x_session_dir/Xvfb.log" 2>/dev/null || true
    echo "--- end of the X server's log"
}

# Starts COMMAND in a session of its own, the log in the session's folder, and
# waits up to 20 seconds for the one line it writes to its file descriptor 3
# once it serves, which it leaves in x_session_announced; its process id is
# left in x_session_started_pid.
# Usage: x_session_start_announcing COMMAND [ARGS]
x_session_start_announcing() {
    local name=$1
    mkfifo "$x_session_dir/$name.ready"
    setsid "$@" 3>"$x_session_dir/$name.ready" >"$x_session_dir/$name.log" 2>&1 &
    x_session_started_pid=$!
    x_session_track "$x_session_started_pid"
    if ! read -r -t 20 x_session_announced <"$x_session_dir/$name.ready"; then
        echo "$name did not start:"
        cat "$x_session_dir/$name.log"
        return 1
    fi
}

# Starts openbox on the session's display and waits until it has finished
# starting, so that it manages the windows mapped from then on and wmctrl
# can ask it to act on them. openbox answers wmctrl as soon as it has taken
# the screen, before it has finished starting; a window mapped during its
# last step (taking over the windows already there) waits in its queue,
# unmanaged and so unmapped, until some other event wakes it, which in a
# test may be never. The command it runs once started (--startup) says
# so. Its settings and state stay in the session's folder.
x_session_open_window_manager() {
    # The command finds the line to announce on (x_session_start_announcing)
    # in its environment, so that no path needs quoting.
    HOME=$x_session_dir XDG_CONFIG_HOME=$x_session_dir/config XDG_CACHE_HOME=$x_session_dir/cache \
        TAVROLO_OPENBOX_READY=$x_session_dir/openbox.ready \
        x_session_start_announcing openbox --startup "sh -c 'echo started >\"\$TAVROLO_OPENBOX_READY\"'" || {
        x_session_report_server
        return 1
    }
}

# Starts COMMAND in the background in a session of its own, its output in
# LOG in the session's folder, counted as the session's (x_session_close
# ends it), and sets x_session_spawned_pid to it.
# Usage: x_session_spawn LOG COMMAND...
x_session_spawn() {
    local log=$1
    shift
    setsid "$@" >"$x_session_dir/$log" 2>&1 &
    x_session_spawned_pid=$!
    x_session_track "$x_session_spawned_pid"
}

# Starts a command in the background on the session's display, on the X11
# platform plugin whatever the caller's environment says.
x_session_run() {
    QT_QPA_PLATFORM=xcb x_session_spawn program.log "$@"
    x_session_program_pid=$x_session_spawned_pid
}

# Waits up to SECONDS for COMMAND to succeed; fails once they have passed.
# Usage: x_session_wait_for SECONDS COMMAND...
x_session_wait_for() {
    local seconds=$1 start=$SECONDS
    shift
    until "$@"; do
        [ $((SECONDS - start)) -lt "$seconds" ] || return 1
        sleep 0.1
    done
}

# Waits up to 30 seconds for the program's window to be mapped and sets
# x_session_window to its id.
x_session_find_window() {
    local timeout=30 start=$SECONDS
    x_session_window=""
    while [ $((SECONDS - start)) -lt "$timeout" ]; do
        x_session_window=$(xdotool search --onlyvisible --name '^Tavrolo - ' 2>/dev/null |
            head -n 1) || true
        [ -n "$x_session_window" ] && return 0
        kill -0 "$x_session_program_pid" 2>/dev/null || break
        sleep 0.2
    done
    echo "no window titled 'Tavrolo - ...' appeared; the program said:"
    x_session_program_log
    x_session_report_server
    return 1
}

x_session_program_log() { cat "$x_session_dir/program.log" 2>/dev/null || true; }

x_session_program_alive() { kill -0 "$x_session_program_pid" 2>/dev/null; }

x_session_stop_program() {
    if [ -n "$x_session_program_pid" ]; then
        x_session_end_group "$x_session_program_pid"
        x_session_program_pid=""
    fi
}

# Counts the process group of LEADER, a process started with setsid, as the
# session's: x_session_close ends it.
x_session_track() { x_session_groups+=("$1"); }

# Whether any process of the group LEADER is still there. kill takes the
# numbers of the PID namespace the test runs in, whichever /proc it sees
# (own_pid_namespace.sh). A zombie counts until it is reaped, which is at
# once: this shell reaps its children, and an orphan goes to the
# namespace's first process, the test's shell (outside one, to init).
x_session_group_running() { kill -0 -- "-$1" 2>/dev/null; }

# Ends the process group of LEADER: asks it to end, gives it 5 seconds, then
# kills what is left. Reaps the leader where it is this shell's child.
x_session_end_group() {
    local leader=$1 tenths=0
    if kill -TERM -- "-$leader" 2>/dev/null; then
        while x_session_group_running "$leader" && [ $tenths -lt 50 ]; do
            sleep 0.1
            tenths=$((tenths + 1))
        done
        kill -KILL -- "-$leader" 2>/dev/null || true
    fi
    wait "$leader" 2>/dev/null || true
}

# Ends the session. Called as the EXIT trap it takes the script's status; a
# caller's own trap passes it as STATUS. Where that is a failure, the X
# server's state and log are printed first, unless they already were.
# Usage: x_session_close [STATUS]
x_session_close() {
    local status=${1:-$?} i
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "$x_session_dir" ] &&
        ! $x_session_server_reported; then
        echo "--- the test ended with status $status"
        x_session_report_server
    fi
    x_session_stop_program
    # Newest first: the window manager before the X server.
    for ((i = ${#x_session_groups[@]} - 1; i >= 0; i--)); do
        x_session_end_group "${x_session_groups[i]}"
    done
    x_session_groups=()
    [ -z "$x_session_dir" ] || rm -rf "$x_session_dir"
    x_session_dir=""
    x_session_server_pid=""
    x_session_server_reported=false
}

# For a test: starts the session's X server, or skips the test (skip.sh)
# where none can be started. Whoever calls it removes the session on exit
# (x_session_close).
x_session_open_server_or_skip() {
    command -v Xvfb >/dev/null || skip_test "Xvfb is not installed; no X server for the end-to-end test"
    x_session_open_server || skip_test "no X server could be started"
}

# For a test: checks the tools, opens the session on the script's own bus
# (unless given --no-session-bus) and, given --window-manager, openbox, and
# removes it on exit; or ends the test. The test is skipped (skip.sh: status
# 77, or a failure where skips may not pass) only where no X server can be
# started; a missing tool, no bus of the script's own, or a window manager
# that does not start, is a failure.
# Usage: x_session_open_test [--no-session-bus] [--window-manager] TOOL...
x_session_open_test() {
    local bus=true window_manager=false
    while [ $# -gt 0 ]; do
        case $1 in
            --no-session-bus) bus=false ;;
            --window-manager) window_manager=true ;;
            *) break ;;
        esac
        shift
    done
    require_tools xdotool "$@"
    ! $window_manager || require_tools openbox wmctrl
    if $bus; then
        x_session_have_own_bus || exit 1
    else
        unset DBUS_SESSION_BUS_ADDRESS
        echo "no session bus runs for the program"
    fi
    trap x_session_close EXIT
    x_session_open_server_or_skip
    ! $window_manager || x_session_open_window_manager || exit 1
}

# As x_session_open_test, then starts PROGRAM and waits for its window, or
# ends the test: a window that never appears is a failure.
# Usage: x_session_start_test PROGRAM TOOL...
x_session_start_test() {
    local program=$1
    shift
    x_session_open_test "$@"
    x_session_run "$program"
    x_session_find_window || exit 1
}

# Ends a test that counted its failed checks: with any, it prints what the
# program said and fails; with none it prints MESSAGE and passes.
# Usage: x_session_end_test FAILURES MESSAGE
x_session_end_test() {
    if [ "$1" -ne 0 ]; then
        echo "$1 check(s) failed; the program said:"
        x_session_program_log
        exit 1
    fi
    echo "$2"
}
