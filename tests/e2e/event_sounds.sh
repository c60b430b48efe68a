#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The flag and the low time heard. A PulseAudio server of the test's own
# plays into a null sink, whose monitor is recorded while White's countdown
# of 12 seconds runs out with --sound: silence, the desktop's "bell" as his
# time left falls to 10 seconds, silence again, and its
# "alarm-clock-elapsed" at the flag, each played once, by the clock as the
# server names it. Without --sound a flag plays nothing. With no sound
# server the clock warns once on standard error and runs on. Closed after
# the game, the program with its sounds ends with status 0.
#
# Usage: event_sounds.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
x_session_on_own_bus "$@"
# shellcheck source-path=SCRIPTDIR source=window_places.sh
source "$here/window_places.sh"

# White's limit in minutes, the seconds after Start at which his time left
# first shows 10 seconds (the first tick charges nobody), and at which it
# runs out.
readonly rate=44100 white_limit_minutes=0.2 low_time_seconds=1.1 white_seconds=12
x_session_open_test --window-manager pulseaudio pactl parecord python3 xwininfo
[ -f /usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga ] || {
    echo "FAIL: the freedesktop sound theme is not installed (sound-theme-freedesktop)"
    exit 1
}

# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"
click_at() {
    read -r x y < <(centre "$@")
    xdotool mousemove --window "$x_session_window" "$x" "$y" click 1
}
# Types TEXT into a limit box, as a player does.
set_limit() {
    click_at "${@:2}"
    xdotool key ctrl+a type "$1"
}

# The sound server, its state in the session's folder, a null sink its only
# output.
pulse=$x_session_dir/pulse
mkdir -p "$pulse/runtime"
chmod 700 "$pulse/runtime"
export PULSE_SERVER=unix:$pulse/native
HOME=$pulse XDG_RUNTIME_DIR=$pulse/runtime XDG_CONFIG_HOME=$pulse/config \
    x_session_spawn pulseaudio.log pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=clock_test" \
    --load="module-native-protocol-unix socket=$pulse/native auth-anonymous=1"
x_session_wait_for 20 pactl info >/dev/null 2>&1 || {
    echo "FAIL: the sound server did not start:"
    cat "$x_session_dir/pulseaudio.log"
    exit 1
}

# What the server has played since the test began, one event id a line.
heard=$x_session_dir/heard
: >"$heard"
listen() {
    while :; do
        pactl list sink-inputs 2>/dev/null | sed -n 's/^[[:space:]]*event\.id = "\(.*\)"$/\1/p' >>"$heard"
        sleep 0.05
    done
}
x_session_spawn listener.log bash -c "$(declare -f listen); heard='$heard'; listen"

# Starts recording the null sink, in RECORDING, and sets `began` to the
# moment of its first sample, as near as the bytes written so far tell.
# Usage: record RECORDING
record() {
    x_session_spawn parecord.log parecord --device=clock_test.monitor --raw --format=s16le \
        --rate=$rate --channels=1 --latency-msec=20 "$1"
    recorder=$x_session_spawned_pid
    x_session_wait_for 10 test -s "$1" || fail "parecord recorded nothing"
    began=$(awk -v now="$(date +%s.%N)" -v bytes="$(stat -c %s "$1")" -v rate=$rate \
        'BEGIN { printf "%.3f", now - bytes / (2 * rate) }')
}

# The second of the recording begun at `began` that is SECONDS after the
# moment AT (date +%s.%N).
# Usage: moment_in_recording AT SECONDS
moment_in_recording() {
    awk -v a="$began" -v b="$1" -v s="$2" 'BEGIN { printf "%.3f", b - a + s }'
}

# With --sound: the whole game recorded.
x_session_run "$program" --sound
x_session_find_window || exit 1
set_limit "$white_limit_minutes" "${white_limit[@]}"
recording=$x_session_dir/recording.raw
record "$recording"
sleep 0.5
click_at "${start_button[@]}"
started=$(date +%s.%N)
# The flag's sound lasts some 6 seconds; a second sound would follow it.
sleep $((white_seconds + 10))
x_session_end_group "$recorder"
python3 "$here/sound_levels.py" "$recording" $rate \
    "$(moment_in_recording "$started" $low_time_seconds)" \
    "$(moment_in_recording "$started" $white_seconds)" ||
    fail "the recording is not silence, the low time's sound, silence and the flag's sound"
ids=$(sort -u "$heard" | paste -sd ' ')
echo "the sound server played: ${ids:-nothing}"
[ "$ids" = "alarm-clock-elapsed bell" ] ||
    fail "the sound server played '$ids', not alarm-clock-elapsed and bell alone"
client=$(pactl list clients | grep -c 'application.name = "Tavrolo"' || true)
[ "$client" = 1 ] || fail "the sound server knows $client clients named Tavrolo, not 1"
warned=$(grep -c 'sound' "$x_session_dir/program.log" || true)
[ "$warned" = 0 ] || fail "with a sound server the clock warned: $(x_session_program_log)"
# End, then the window closed: the sounds let go as the program ends, with
# status 0, which under the sanitizers also means that nothing leaked.
click_at "${start_button[@]}"
wmctrl -i -c "$x_session_window"
program_ended() { ! x_session_program_alive; }
if x_session_wait_for 20 program_ended; then
    status=0
    wait "$x_session_program_pid" || status=$?
    x_session_program_pid=""
    [ "$status" = 0 ] || fail "closed after a game with --sound, the program ended with status $status"
else
    fail "the program still runs 20 s after its window was closed"
fi
x_session_stop_program

# Without --sound, flags falling at once for both players play nothing.
: >"$heard"
x_session_run "$program"
x_session_find_window || exit 1
set_limit 0 "${white_limit[@]}"
set_limit 0 "${black_limit[@]}"
click_at "${start_button[@]}"
sleep 2
[ ! -s "$heard" ] || fail "without --sound the server played: $(sort -u "$heard" | paste -sd ' ')"
x_session_stop_program

# No sound server: one warning, then the clock runs on through both flags.
PULSE_SERVER=unix:$x_session_dir/no-server x_session_run "$program" --sound
x_session_find_window || exit 1
set_limit 0 "${white_limit[@]}"
set_limit 0 "${black_limit[@]}"
click_at "${start_button[@]}"
sleep 2
x_session_program_alive || fail "with no sound server the clock ended"
x_session_wait_for 5 xwininfo -id "$x_session_window" >/dev/null 2>&1 ||
    fail "with no sound server the window went"
warnings=$(x_session_program_log | grep -c "cannot play the desktop's sounds" || true)
[ "$warnings" = 1 ] || fail "with no sound server: $warnings warnings, not 1"
echo "with no sound server the program said: $(x_session_program_log | grep -v XDG_RUNTIME_DIR)"
x_session_stop_program

x_session_end_test "$failures" "PASS: with --sound the low time's sound and the flag's play once each, at their moments"
