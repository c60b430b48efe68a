#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each end-to-end test N times (ctest --repeat until-fail:N) in one
# build folder, to catch a hang or a rare failure that a single run passes
# over, and reports which tests failed; the log is kept where any did.
# Exits non-zero if any test failed.
#
# Usage: tests/e2e/repeat.sh [--cpus LIST] N [BUILD_DIR] [REGEX]
#   --cpus     run every test on these processors only, as taskset -c takes
#              them: `--cpus 0,1` is a machine with two cores, where a test
#              that races the X server or the program fails far more often
#              than on many.
#   BUILD_DIR  default build/debug. A preset's own folder (build/asan, ...)
#              runs through `ctest --preset`, with that preset's environment.
#   REGEX      the tests to run, as ctest -R takes it; default every test
#              labelled e2e.
set -euo pipefail

usage="usage: $0 [--cpus LIST] N [BUILD_DIR] [REGEX]"
pinned=()
where=""
if [ "${1:-}" = --cpus ]; then
    cpus=${2:?$usage}
    command -v taskset >/dev/null || {
        echo "taskset is missing (util-linux)" >&2
        exit 2
    }
    pinned=(taskset -c "$cpus")
    where=" on CPUs $cpus"
    shift 2
fi
runs=${1:?$usage}
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath "${2:-$root/build/debug}")
[ -f "$build_dir/CTestTestfile.cmake" ] || {
    echo "no tests in $build_dir; configure and build it first" >&2
    exit 2
}
if [ -n "${3:-}" ]; then
    selection=(-R "$3")
else
    selection=(-L e2e)
fi

preset=$(basename "$build_dir")
if [ "$build_dir" = "$root/build/$preset" ] &&
    (cd "$root" && ctest --list-presets) | grep -qxF "  \"$preset\""; then
    ctest_run=(ctest --preset "$preset")
else
    ctest_run=(ctest --test-dir "$build_dir" --output-on-failure -j4)
fi

log=$(mktemp "${TMPDIR:-/tmp}/tavrolo-e2e-repeat.XXXXXX.log")
status=0
(cd "$root" && "${pinned[@]}" "${ctest_run[@]}" --repeat "until-fail:$runs" "${selection[@]}") \
    >"$log" 2>&1 || status=$?
summary="$runs runs of each of ${selection[*]} in $build_dir$where"
if [ "$status" -eq 0 ]; then
    echo "$summary: none failed"
    rm "$log"
    exit 0
fi
# ctest lists them as "  148 - NAME (Failed)" or "(Timeout)".
tests=$(sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' "$log" |
    paste -sd ' ' -)
echo "$summary: failed ${tests:-(see the log)}; log: $log"
exit 1
