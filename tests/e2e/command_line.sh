#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's answers to the shell. --help and --version answer where
# there is no display at all. Every other argument goes to Qt, and what Qt
# does not take is refused with status 2: shown here on the offscreen
# platform, and on an X server, where the refusal maps no window. Where no
# display can be opened the program says why and ends with status 1, with
# no abort and no core dump, whether no display is named at all or the one
# named is not there. Qt's own options reach Qt: -platform offscreen runs
# without a display, and -display, -qwindowgeometry and -style take effect on
# the X server.
# Usage: command_line.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started (tests/e2e/skip.sh).
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

require_tools dpkg-parsechangelog xdotool xwininfo xdpyinfo xev xprop import
# The release as the changelog records it, read by Debian's own parser.
version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

work=$(mktemp -d)
watcher=""
close_all() {
    local status=$?
    [ -z "$watcher" ] || kill "$watcher" 2>/dev/null || true
    x_session_close "$status"
    rm -rf "$work"
}
trap close_all EXIT

# Runs the program with the given arguments where no display can be found
# (nor a platform chosen by the environment), so that anything that reached
# for a window would end in Qt's platform error. Sets status, out and err.
# (The outer redirection keeps bash's own notice of a program that aborted
# out of the log; the status tells it.)
run_without_display() {
    status=0
    {
        env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            timeout 20 "$@" >"$work/out" 2>"$work/err"
    } 2>/dev/null || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# --- the answers, without a display

run_without_display "$program" --help
help=$out
[ "$status" = 0 ] || fail "--help: status $status, expected 0; it said: $err"
[ -z "$err" ] || fail "--help wrote to standard error: $err"
[ "$(head -n 1 <<<"$help")" = "Usage: tavrolo [options]" ] ||
    fail "--help: the usage line is '$(head -n 1 <<<"$help")'"
# The program's own options, and where Qt's are told of.
for line in '  -h, --help ' '  -v, --version ' '  --time-control <CONTROL> ' '  --delay <SECONDS> ' \
    '40/5400+30:1800+30' 'counting up' "Qt's own options" 'see the manual page'; do
    grep -qF -- "$line" <<<"$help" || fail "--help says nothing of '$line'"
done

run_without_display "$program" -h
if [ "$status" != 0 ] || [ "$out" != "$help" ] || [ -n "$err" ]; then
    fail "-h: status $status, and not the help of --help: $out$err"
fi

# arguments | platform | status | standard output | what standard error
# contains (nothing at all where empty). A refusal names what it refuses and
# points to --help. Qt decides what is its own, so a refusal comes once Qt is
# started, here on the offscreen platform, which takes no X11 option.
readonly hint="Try 'tavrolo --help' for more information."
cases=(
    "--version||0|tavrolo $version|"
    "-v||0|tavrolo $version|"
    "-platform xcb --version||0|tavrolo $version|"
    "--bogus|offscreen|2||tavrolo: Unknown option 'bogus'."
    "-x|offscreen|2||tavrolo: Unknown option 'x'."
    "game.pgn|offscreen|2||tavrolo: Unexpected argument 'game.pgn'"
    "-- --version|offscreen|2||Unexpected argument '--version'"
    "--reverse=yes|offscreen|2||Unexpected value after '--reverse'"
    "-display :0|offscreen|2||tavrolo: Unknown option 'display'."
    "--time-control 40/|offscreen|2||tavrolo: Time control '40/': the period '40/' has no seconds after its '/'."
    "--time-control=+5|offscreen|2||tavrolo: Time control '+5': the period '+5' has no seconds before its '+'."
    "--time-control *180|offscreen|2||tavrolo: Time control '*180': the period '*180' is a sandclock's"
    "--time-control ?|offscreen|2||tavrolo: Time control '?': '?' marks a time control that is not known"
    "--time-control -5|offscreen|2||tavrolo: Time control '-5': the period '-5' is negative."
    "--time-control 40/16777217|offscreen|2||the period '40/16777217' is longer than the clock can count"
    "--time-control 300 --delay -1|offscreen|2||tavrolo: Delay '-1': it is negative."
    "--delay|offscreen|2||tavrolo: Missing value after '--delay'."
)
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments platform want_status want_out want_err <<<"$entry"
    read -ra argv <<<"$arguments"
    platform_env=()
    [ -z "$platform" ] || platform_env=("QT_QPA_PLATFORM=$platform")
    run_without_display env "${platform_env[@]}" "$program" "${argv[@]}"
    what="'tavrolo $arguments'${platform:+ on the $platform platform}"
    [ "$status" = "$want_status" ] || fail "$what: status $status, expected $want_status; it said: $err"
    [ "$out" = "$want_out" ] || fail "$what wrote '$out' to standard output, expected '$want_out'"
    if [ -z "$want_err" ]; then
        [ -z "$err" ] || fail "$what wrote to standard error: $err"
    else
        grep -qF -- "$want_err" <<<"$err" || fail "$what: standard error '$err' lacks '$want_err'"
        [ "$(tail -n 1 <<<"$err")" = "$hint" ] || fail "$what: standard error '$err' ends without the hint"
    fi
done

# A version that cannot be written is a failure, not a success.
status=0
env -u DISPLAY "$program" --version >/dev/full 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "--version into a full disk: status $status, expected 1"
grep -qF "cannot write" "$work/err" || fail "--version into a full disk said: $(cat "$work/err")"

# --- where no display can be opened: a message and status 1, no abort

# A display number no X server serves.
dead_display=:4242
while xdpyinfo -display "$dead_display" >/dev/null 2>&1; do
    dead_display=":$((${dead_display#:} + 1))"
done
# environment | arguments | the reason the message gives. Each runs with
# neither DISPLAY nor WAYLAND_DISPLAY, nor a platform, besides its own. A
# Wayland connection handed over, or a Wayland session, is left to Qt, which
# here has no compositor and tries the X server too.
no_display_cases=(
    "||neither DISPLAY nor WAYLAND_DISPLAY is set"
    "|--bogus|neither DISPLAY nor WAYLAND_DISPLAY is set"
    "DISPLAY=||neither DISPLAY nor WAYLAND_DISPLAY is set"
    "DISPLAY=$dead_display||could not connect to display $dead_display"
    "|-display $dead_display|could not connect to display $dead_display"
    "QT_QPA_PLATFORM=xcb||could not connect to display"
    "|-platform xcb|could not connect to display"
    "WAYLAND_DISPLAY=tavrolo-no-such-compositor||could not connect to display"
    "WAYLAND_SOCKET=3||could not connect to display"
    "XDG_SESSION_TYPE=wayland||could not connect to display"
)
for entry in "${no_display_cases[@]}"; do
    IFS='|' read -r environment arguments want_reason <<<"$entry"
    read -ra argv <<<"$arguments"
    read -ra variables <<<"$environment"
    run_without_display env "${variables[@]}" "$program" "${argv[@]}"
    what="'${environment:+$environment }tavrolo${arguments:+ $arguments}' without a display"
    want="tavrolo: cannot open a display: $want_reason"
    [ "$status" = 1 ] || fail "$what: status $status, expected 1; it said: $err"
    [ -z "$out" ] || fail "$what wrote '$out' to standard output"
    [ "$(tail -n 1 <<<"$err")" = "$want" ] || fail "$what: standard error '$err' does not end in '$want'"
done

# --- Qt's options reach Qt

# Without a display and without options the program cannot start at all
# (above), so the offscreen runs below prove that -platform reached Qt.

# --- on an X server

[ "$failures" -eq 0 ] || exit 1
x_session_have_own_bus || exit 1
x_session_open_server_or_skip

# With -platform offscreen, in either of its spellings, the program runs
# without a display until it is ended. It runs in the session, so that it has
# the session's bus as every started program here does.
for platform in "-platform offscreen" "--platform=offscreen"; do
    read -ra argv <<<"$platform"
    x_session_run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${argv[@]}"
    sleep 1.5
    if x_session_program_alive; then
        x_session_stop_program
    else
        status=0
        wait "$x_session_program_pid" || status=$?
        fail "'tavrolo $platform' ended by itself with status $status: $(x_session_program_log)"
        x_session_program_pid=""
    fi
done

# The X server reports each window made on it to a watcher on its root
# window. A mark set on the root window, once the watcher has seen it,
# tells that every event before it has been reported; it is set again
# until then, as the watcher may not be listening yet. The watcher stays
# connected to the end: an X server left without clients resets itself,
# and a program started during the reset finds no display.
xev -root -event substructure -event property >"$work/xev" 2>&1 &
watcher=$!
marks=0
mark() {
    marks=$((marks + 1))
    local name=TAVROLO_TEST_MARK_$marks start=$SECONDS
    until grep -q "($name)" "$work/xev"; do
        [ $((SECONDS - start)) -lt 20 ] || {
            echo "FAIL: the X server's events never reached xev"
            exit 1
        }
        xprop -root -f "$name" 8s -set "$name" set
        sleep 0.2
    done
}
# arguments | what standard error contains: an option and a value refused.
for entry in "--bogus|Unknown option 'bogus'" "--time-control 40/|Time control '40/'"; do
    IFS='|' read -r arguments want_err <<<"$entry"
    read -ra argv <<<"$arguments"
    mark
    seen=$(wc -c <"$work/xev")
    status=0
    QT_QPA_PLATFORM=xcb timeout 20 "$program" "${argv[@]}" >/dev/null 2>"$work/err" || status=$?
    mark
    [ "$status" = 2 ] || fail "'tavrolo $arguments' on an X server: status $status, expected 2"
    grep -qF "$want_err" "$work/err" || fail "'tavrolo $arguments' on an X server said: $(cat "$work/err")"
    if tail -c "+$((seen + 1))" "$work/xev" | grep -q MapNotify; then
        fail "'tavrolo $arguments' showed windows on the X server:"
        tail -c "+$((seen + 1))" "$work/xev" | grep -A1 MapNotify
    fi
done

# -display names the server where DISPLAY does not; -qwindowgeometry places
# the window (no window manager runs here to move it).
x_session_run env -u DISPLAY "$program" -display "$DISPLAY" -qwindowgeometry +300+200
if x_session_find_window; then
    info=$(xwininfo -id "$x_session_window")
    place="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info"),$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
    [ "$place" = "300,200" ] || fail "-qwindowgeometry +300+200 opened the window at $place"
else
    fail "with -display and no DISPLAY no window opened"
fi
x_session_stop_program

# -style: the Start button as the Windows style draws it is not the button
# the Fusion style draws.
button_crop=$(printf '%dx%d+%d+%d' $((start_button[2] / twips_per_pixel)) \
    $((start_button[3] / twips_per_pixel)) $((start_button[0] / twips_per_pixel)) \
    $((start_button[1] / twips_per_pixel)))
# The button's pixels once two captures 0.2 s apart agree, so that a frame
# not yet painted is never taken for the button.
button_pixels() {
    local last="" now start=$SECONDS
    while [ $((SECONDS - start)) -lt 20 ]; do
        now=$(import -window "$x_session_window" -crop "$button_crop" +repage -depth 8 ppm:- | md5sum)
        [ "$now" = "$last" ] && {
            echo "$now"
            return
        }
        last=$now
        sleep 0.2
    done
    echo "unsteady"
}
declare -A drawn
for style in Fusion Windows; do
    x_session_run "$program" -style "$style"
    x_session_find_window || exit 1
    drawn[$style]=$(button_pixels)
    x_session_stop_program
done
[ "${drawn[Fusion]}" != unsteady ] || fail "the Start button never stood still"
[ "${drawn[Fusion]}" != "${drawn[Windows]}" ] ||
    fail "-style Windows and -style Fusion drew the same Start button"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS: --help and --version without a display; refusals with status 2 and no window shown; Qt's options taken"
