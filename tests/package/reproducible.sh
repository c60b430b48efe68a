#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release package twice from the tree at hand, each time from
# nothing, on two builders that differ wherever a build can pick up its
# surroundings, and checks that the two .deb files are the same bytes:
#
#                      first build           second build
#   build folder       WORK_DIR/first        a longer one, on tmpfs (/dev/shm)
#   filesystem         the tree's            tmpfs
#   umask              0022                  0002
#   TZ                 UTC                   Pacific/Kiritimati (UTC+14)
#   LC_ALL             C.UTF-8               de_DE.UTF-8 (made with localedef)
#   jobs               TAVROLO_BUILD_JOBS    1
#   SOURCE_DATE_EPOCH  unset                 empty
#
# Each package must pass lintian (no error or warning). When they differ,
# diffoscope (Debian package diffoscope-minimal) shows where. Only what the package holds is built: tests and benchmarks are off.
#
# Usage: tests/package/reproducible.sh [WORK_DIR]
# WORK_DIR (default build/reproducible) is emptied first.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build/reproducible}
jobs=${TAVROLO_BUILD_JOBS:-6}

fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in cmake cpack localedef lintian; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done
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

# build NAME FOLDER UMASK JOBS ENVIRONMENT...: one build and pack, in a
# subshell so that the umask and the environment stay with it.
debs=()
build() {
    local name=$1 folder=$2 mask=$3 build_jobs=$4
    shift 4
    echo "--- $name build in $folder: umask $mask, $build_jobs jobs, $*"
    (
        umask "$mask"
        # shellcheck disable=SC2016 # the inner shell expands $0, $1 and $2
        env "$@" sh -c '
            cmake --preset release -S "$0" -B "$1" -DBUILD_TESTING=OFF -DTAVROLO_BENCH=OFF &&
            cmake --build "$1" -j "$2" &&
            cpack --config "$1/CPackConfig.cmake" -B "$1/package"' \
            "$root" "$folder" "$build_jobs" >"$work/$name.log" 2>&1
    ) || {
        cat "$work/$name.log"
        fail "the $name build did not make a package"
    }
    local deb=("$folder/package"/tavrolo_*.deb)
    [ -f "${deb[0]}" ] || fail "the $name build made no tavrolo_*.deb"
    debs+=("${deb[0]}")
}

build first "$work/first" 0022 "$jobs" \
    -u SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
build second "$shm/builders/second/a-build-folder-of-another-length" 0002 1 \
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
