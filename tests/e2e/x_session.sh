# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server and the program on it, for the scripts that drive the
# real window: the end-to-end tests, the package test and the screenshot.
#
#   source tests/e2e/x_session.sh
#   trap x_session_close EXIT     # or call x_session_close from your own trap
#   x_session_open || ...         # Xvfb on a free display, DISPLAY exported
#   x_session_run PROGRAM [ARGS]  # started as a user would, on that display
#   x_session_find_window || ...  # sets x_session_window
#
# The functions report what went wrong and return non-zero; the caller decides
# whether that is a failure or a skip. Output of Xvfb and of the program goes
# to files in $x_session_dir, which x_session_close removes.

# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "${BASH_SOURCE[0]}")/skip.sh"

x_session_dir=""
x_session_window=""
x_session_xvfb_pid=""
x_session_program_pid=""

# Starts Xvfb at 96 dots per inch, the resolution the window is designed for
# (15 twips to the pixel), and exports its DISPLAY.
x_session_open() {
    x_session_dir=$(mktemp -d)
    # Xvfb picks a free display itself and writes its number to the pipe.
    mkfifo "$x_session_dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$x_session_dir/display" >"$x_session_dir/xvfb.log" 2>&1 &
    x_session_xvfb_pid=$!
    local number
    if ! read -r -t 20 number <"$x_session_dir/display"; then
        echo "Xvfb did not start:"
        cat "$x_session_dir/xvfb.log"
        return 1
    fi
    export DISPLAY=":$number"
}

# Starts a command in the background on the session's display, on the X11
# platform plugin whatever the caller's environment says.
x_session_run() {
    QT_QPA_PLATFORM=xcb "$@" >"$x_session_dir/program.log" 2>&1 &
    x_session_program_pid=$!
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
    return 1
}

x_session_program_log() { cat "$x_session_dir/program.log" 2>/dev/null || true; }

x_session_program_alive() { kill -0 "$x_session_program_pid" 2>/dev/null; }

x_session_stop_program() {
    if [ -n "$x_session_program_pid" ]; then
        kill "$x_session_program_pid" 2>/dev/null || true
        wait "$x_session_program_pid" 2>/dev/null || true
        x_session_program_pid=""
    fi
}

x_session_close() {
    x_session_stop_program
    if [ -n "$x_session_xvfb_pid" ]; then
        kill "$x_session_xvfb_pid" 2>/dev/null || true
        wait "$x_session_xvfb_pid" 2>/dev/null || true
        x_session_xvfb_pid=""
    fi
    [ -n "$x_session_dir" ] && rm -rf "$x_session_dir"
    x_session_dir=""
}

# For a test: checks the tools, opens the session, removes it on exit, starts
# PROGRAM and waits for its window, or ends the test. The test is skipped
# (skip.sh: status 77, or a failure where skips may not pass) only where no
# X server can be started; a missing tool or a window that never appears is
# a failure.
# Usage: x_session_start_test PROGRAM TOOL...
x_session_start_test() {
    local program=$1 tool
    shift
    command -v Xvfb >/dev/null || {
        skip_test "Xvfb is not installed; no X server for the end-to-end test"
    }
    for tool in xdotool "$@"; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"
            exit 1
        }
    done
    trap x_session_close EXIT
    x_session_open || {
        skip_test "no X server could be started"
    }
    x_session_run "$program"
    x_session_find_window || exit 1
}
