#!/usr/bin/env bash
# Starts the built program on a private X server and checks that its window
# opens mapped, with its caption and its fixed client size.
# Usage: window_opens.sh PATH-TO-TAVROLO
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=$1
skip=77

for tool in Xvfb xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed; no X server for the end-to-end test"
        exit $skip
    fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 number <"$work/display"; then
    echo "SKIP: Xvfb did not start:"
    cat "$work/xvfb.log"
    exit $skip
fi
export DISPLAY=":$number"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 60); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        break
    fi
    window=$(xdotool search --onlyvisible --name '^Tavrolo - ' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "FAIL: no window titled 'Tavrolo - ...' appeared"
    cat "$work/app.log"
    exit 1
fi

failures=0
check() {
    local what=$1 expected=$2 actual=$3
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $what is '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
}

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
title=$(xdotool getwindowname "$window")
check "title prefix" "Tavrolo - " "${title:0:10}"
check "map state" "IsViewable" "$(field 'Map State')"
check "client width" "633" "$(field 'Width')"
check "client height" "513" "$(field 'Height')"
# No window manager runs here to move the window from its opening place.
check "client left" "147" "$(field 'Absolute upper-left X')"
check "client top" "50" "$(field 'Absolute upper-left Y')"

# The user cannot resize the window: its least and greatest sizes agree.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "minimum size" "633 by 513" "$(sed -n 's/.*minimum size: //p' <<<"$hints")"
check "maximum size" "633 by 513" "$(sed -n 's/.*maximum size: //p' <<<"$hints")"

if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: the program ended by itself"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    cat "$work/app.log"
    exit 1
fi
echo "window $window: '$title', 633x513, mapped"
