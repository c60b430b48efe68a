#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release package twice from the tree at hand, each time from
# nothing in a build folder of its own, and checks that the two .deb files
# are the same bytes. When they differ, diffoscope (Debian package
# diffoscope-minimal) shows where, if it is installed.
#
# Usage: tests/package/reproducible.sh [WORK_DIR]
# WORK_DIR (default build/reproducible) is emptied first.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build/reproducible}
jobs=${TAVROLO_BUILD_JOBS:-6}

rm -rf "$work"
mkdir -p "$work"
debs=()
for build in first second; do
    echo "--- $build build in $work/$build"
    cmake --preset release -S "$root" -B "$work/$build" >"$work/$build.log" 2>&1 &&
        cmake --build "$work/$build" -j "$jobs" >>"$work/$build.log" 2>&1 &&
        cpack --config "$work/$build/CPackConfig.cmake" -B "$work/$build-package" \
            >>"$work/$build.log" 2>&1 || {
        cat "$work/$build.log"
        echo "FAIL: the $build build did not make a package"
        exit 1
    }
    deb=("$work/$build-package"/tavrolo_*.deb)
    [ -f "${deb[0]}" ] || {
        echo "FAIL: the $build build made no tavrolo_*.deb"
        exit 1
    }
    debs+=("${deb[0]}")
done

sha256sum "${debs[@]}"
if cmp -s "${debs[0]}" "${debs[1]}"; then
    echo "PASS: two builds of one tree give the same $(basename "${debs[0]}")"
    exit 0
fi
echo "FAIL: the two packages differ"
if command -v diffoscope >/dev/null; then
    diffoscope "${debs[0]}" "${debs[1]}" || true
else
    echo "(install diffoscope-minimal to see where)"
fi
exit 1
