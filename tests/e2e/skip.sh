# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How a test that cannot run here ends. It says why and exits 77, which
# ctest counts as skipped. Where a skip must not pass, in CI (CI set to
# anything but empty: CI services set true, 1 or yes) or wherever
# TAVROLO_NO_SKIP=1 is set, it fails instead, so that a test that never ran
# cannot make the suite pass.
#
#   source tests/e2e/skip.sh
#   skip_test "no X server could be started"

skip_test() {
    if [ -n "${CI:-}" ] || [ "${TAVROLO_NO_SKIP:-}" = 1 ]; then
        echo "FAIL: $* (a skip fails here: CI='${CI:-}', TAVROLO_NO_SKIP='${TAVROLO_NO_SKIP:-}')"
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}
