#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a package build's .deb (build_package.sh's folder) with apt as a
# user would, checks what landed, opens the installed program on a virtual display
# and removes the package again. Whatever happens midway, the machine is left
# without the package.
#
# Usage: install_test.sh PACKAGE_DIR APP_ID VERSION "ICON_SIZES"
# Installs only when asked to, with TAVROLO_INSTALL_PACKAGE=1, as the test
# preset package-install sets it (ctest --preset package-install), so that a
# plain ctest run as root leaves the machine's packages alone.
# Exits 77 (skipped) where packages cannot or may not be installed: not
# asked, not root, no apt, or the package installed already; where CI is
# non-empty or TAVROLO_NO_SKIP=1, these fail (tests/e2e/skip.sh).
set -euo pipefail

package_dir=$1
app_id=$2
version=$3
read -r -a icon_sizes <<<"$4"
readonly package=tavrolo
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/x_session.sh
# The session's helpers, and require_tools with them.
source "$here/../e2e/x_session.sh"
x_session_on_own_bus "$@"
# Where the package puts things; Debian packages install under /usr, games
# under /usr/games.
readonly binary=/usr/games/tavrolo
readonly manual=/usr/share/man/man6/tavrolo.6.gz
readonly doc_dir=/usr/share/doc/tavrolo
readonly desktop_file=/usr/share/applications/$app_id.desktop
readonly metainfo=/usr/share/metainfo/$app_id.metainfo.xml
readonly icon_dir=/usr/share/icons/hicolor

skip() { skip_test "$*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "--- $*"; }

[ "${TAVROLO_INSTALL_PACKAGE:-}" = 1 ] ||
    skip "installs and removes a system package: run it with ctest --preset package-install"
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root; run as root to test the .deb"
command -v apt-get >/dev/null && command -v dpkg-query >/dev/null ||
    skip "no apt on this machine; the .deb test needs Debian's package tools"
require_tools dpkg-deb desktop-file-validate appstreamcli man flock \
    Xvfb dbus-run-session xdotool xwininfo xprop
# The window's size as the design table gives it: window_width, window_height.
# shellcheck source-path=SCRIPTDIR source=../e2e/window_places.sh
source "$here/../e2e/window_places.sh"

is_installed() {
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'
}
is_known_to_dpkg() { dpkg-query -W "$package" >/dev/null 2>&1; }

# Several trees on one machine may run this test at once; they take turns,
# since each installs and removes the same package.
exec 9>/run/lock/tavrolo-package-test.lock
flock -w 600 9 || fail "another package test held the lock for 10 minutes"

if is_installed; then
    skip "$package is already installed here; this test leaves that installation alone" \
        "(apt-get remove $package to let it run)"
fi

work=$(mktemp -d)
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
we_installed=false

cleanup() {
    local status=$?
    trap - EXIT INT TERM HUP
    set +e
    x_session_close "$status"
    if $we_installed && is_known_to_dpkg; then
        echo "--- removing $package after a failure"
        apt-get remove -y -qq -o DPkg::Lock::Timeout=120 "$package" || status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

deb=$package_dir/${package}_${version#*:}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "the package build made no $(basename "$deb")"
# apt reads a local package as its own unprivileged user.
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
chmod 644 "$deb"
echo "$(basename "$deb"):"
dpkg-deb --field "$deb" Package Version Depends

[ "$(dpkg-deb --field "$deb" Package)" = "$package" ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
# The fonts and the platform plugins are named by hand; Qt's widget library
# and the C library can only be there if dpkg-shlibdeps ran.
for dependency in fonts-liberation qt6-qpa-plugins libqt6widgets6 libc6; do
    grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency"
done

step "installing the package"
we_installed=true
apt-get install -y -qq -o DPkg::Lock::Timeout=120 "$deb"
is_installed || fail "apt-get left $package not installed"

step "checking the installed files"
[ -x "$binary" ] || fail "$binary is not an executable"
[ -f "$desktop_file" ] || fail "no desktop entry at $desktop_file"
validation=$(desktop-file-validate "$desktop_file" 2>&1) || true
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejected $metainfo"
[ -s "$icon_dir/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
# Slim Debian images tell dpkg to leave out manual pages and documentation
# (path-exclude in /etc/dpkg/dpkg.cfg.d); there the package must still hold them.
if grep -Eqs '^path-exclude=/usr/share/(man|doc)/' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/*; then
    echo "dpkg leaves out manual pages and documentation here; looking in the package instead"
    contents=$(dpkg-deb -c "$deb")
    for file in "$manual" "$doc_dir/copyright" "$doc_dir/changelog.gz"; do
        grep -q " \.$file\$" <<<"$contents" || fail "the package holds no $file"
    done
else
    [ -f "$doc_dir/copyright" ] && [ -f "$doc_dir/changelog.gz" ] ||
        fail "no copyright or changelog.gz in $doc_dir"
    # man finds the page by name, as a user would look it up.
    [ "$(man -w tavrolo)" = "$manual" ] || fail "man -w tavrolo does not find $manual"
    man_warnings=$(MANWIDTH=80 man --warnings tavrolo 2>&1 >/dev/null) || fail "man tavrolo failed"
    [ -z "$man_warnings" ] || fail "man tavrolo warns: $man_warnings"
fi
png_side() {
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$((bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]))x$((bytes[4] << 24 | bytes[5] << 16 | bytes[6] << 8 | bytes[7]))"
}
for size in "${icon_sizes[@]}"; do
    png=$icon_dir/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || fail "no ${size}x${size} icon at $png"
    [ "$(png_side "$png")" = "${size}x${size}" ] || fail "$png is $(png_side "$png")"
done

step "starting the installed program on a virtual display"
x_session_open || fail "no X server with a session bus could be started"
# As a launcher would start it: the desktop entry's command on Debian's
# PATH for users (/etc/profile), with the desktop's display and session bus
# and nothing of the build tree's environment.
read -r -a exec_command < <(sed -n 's/^Exec=//p' "$desktop_file")
mkdir -m 700 "$work/runtime"
launch_env=(env -i DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
    HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games QT_QPA_PLATFORM=xcb)
# shellcheck disable=SC2016 # the inner shell expands $0
[ "$("${launch_env[@]}" sh -c 'command -v "$0"' "${exec_command[0]}")" = "$binary" ] ||
    fail "the desktop entry's Exec=${exec_command[*]} does not start $binary"
x_session_run "${launch_env[@]}" "${exec_command[@]}"
x_session_find_window || fail "the installed program's window did not appear"
window=$x_session_window
geometry=$(xwininfo -id "$window")
width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
echo "window $window: ${width}x${height}"
[ "$width" = "$window_width" ] && [ "$height" = "$window_height" ] ||
    fail "the window is ${width}x${height}, not ${window_width}x${window_height}"
# Docks and task bars tie the window to its menu entry by its class.
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ "$wm_class" == *", \"$startup_class\"" ]] ||
    fail "window class $wm_class does not match StartupWMClass=$startup_class"
# The window carries its icon in each size; Qt hands the window manager
# those up to 128 pixels.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)')
for size in "${icon_sizes[@]}"; do
    [ "$size" -gt 128 ] || grep -qx "Icon ($size x $size)" <<<"$icons" ||
        fail "the window shows no ${size}x${size} icon"
done
x_session_program_alive || fail "the program ended on its own"
x_session_stop_program

step "removing the package"
apt-get remove -y -qq -o DPkg::Lock::Timeout=120 "$package"
we_installed=false
! is_installed || fail "$package is still installed after apt-get remove"
[ ! -e "$binary" ] || fail "$binary is left after removal"
[ ! -e "$desktop_file" ] || fail "$desktop_file is left after removal"
[ ! -e "$manual" ] || fail "$manual is left after removal"
echo "PASS: $(basename "$deb") installs, opens its window and removes cleanly"
