#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package twice from the tree at hand with dpkg-buildpackage
# (build_package.sh), each time from nothing, on two builders that differ
# wherever a build can pick up its surroundings, and checks that the two
# .deb files are the same bytes:
#
#                      first build           second build
#   build folder       WORK_DIR/first        a longer one on tmpfs (/dev/shm),
#                                            with a space and an "ü" in it
#   filesystem         the tree's            tmpfs
#   umask              0022                  0002
#   TZ                 UTC                   Pacific/Kiritimati (UTC+14)
#   LC_ALL             C.UTF-8               de_DE.UTF-8 (made with localedef)
#   jobs               TAVROLO_BUILD_JOBS    1
#   SOURCE_DATE_EPOCH  unset                 empty
#
# Each package must pass lintian (no error or warning). When they differ,
# diffoscope (Debian package diffoscope-minimal) shows where. The package's
# own test run is left out (nocheck), as it makes nothing that is packaged.
#
# Usage: tests/package/reproducible.sh [WORK_DIR]
# WORK_DIR (default build/reproducible) is emptied first.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/require_tools.sh
source "$root/tests/support/require_tools.sh"
work=${1:-$root/build/reproducible}
jobs=${TAVROLO_BUILD_JOBS:-6}

fail() {
    echo "FAIL: $*"
    exit 1
}
require_tools dpkg-buildpackage localedef lintian
[ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] || fail "/dev/shm is no tmpfs here"
readonly far_zone=Pacific/Kiritimati
[ -f "/usr/share/zoneinfo/$far_zone" ] || fail "no time zone $far_zone; scripts/install-deps.sh installs tzdata"

rm -rf "$work"
mkdir -p "$work"
shm=$(mktemp -d /dev/shm/tavrolo-reproducible.XXXXXX)
trap 'rm -rf "$shm"' EXIT
# A German locale sorts, formats numbers and names days otherwise than C.
localedef -i de_DE -f UTF-8 "$shm/de_DE.UTF-8" ||
    fail "localedef could not make de_DE.UTF-8; scripts/install-deps.sh installs locales"

# build NAME FOLDER UMASK JOBS ENVIRONMENT...: one package build, in a
# subshell so that the umask and the environment stay with it.
debs=()
build() {
    local name=$1 folder=$2 mask=$3 build_jobs=$4
    shift 4
    echo "--- $name build in $folder: umask $mask, $build_jobs jobs, $*"
    local started=$SECONDS
    (
        umask "$mask"
        env "$@" DEB_BUILD_OPTIONS="nocheck parallel=$build_jobs" \
            "$root/tests/package/build_package.sh" "$root" "$folder" -b -us -uc >"$work/$name.log" 2>&1
    ) || {
        cat "$work/$name.log"
        fail "the $name build did not make a package"
    }
    echo "$name build: $((SECONDS - started)) s"
    local deb=("$folder"/tavrolo_*.deb)
    [ -f "${deb[0]}" ] || fail "the $name build made no tavrolo_*.deb"
    debs+=("${deb[0]}")
}

build first "$work/first" 0022 "$jobs" \
    -u SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
build second "$shm/builders/second/ein Bau-Ordner für Tavrolo" 0002 1 \
    SOURCE_DATE_EPOCH= TZ=$far_zone LOCPATH="$shm" LC_ALL=de_DE.UTF-8

# Each builder's package must pass lintian on its own, whatever the other's.
for deb in "${debs[@]}"; do
    status=0
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
    grep -v 'running with root privileges' "$work/lintian.log" || true
    [ "$status" -eq 0 ] || fail "lintian rejects $deb (status $status)"
done
sha256sum "${debs[@]}"
if cmp -s "${debs[0]}" "${debs[1]}"; then
    echo "PASS: both builders give the same $(basename "${debs[0]}")"
    exit 0
fi
echo "FAIL: the two packages differ"
if command -v diffoscope >/dev/null; then
    diffoscope "${debs[0]}" "${debs[1]}" || true
else
    echo "(install diffoscope-minimal to see where)"
fi
exit 1
