#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which environments let a test skip (status 77) and which turn the skip
# into a failure (status 1), through tests/e2e/skip.sh.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
failures=0
# CI, TAVROLO_NO_SKIP ("unset" for either left out), expected status
while read -r ci no_skip expected; do
    settings=(env -u CI -u TAVROLO_NO_SKIP)
    [ "$ci" = unset ] || settings+=("CI=${ci//\'/}")
    [ "$no_skip" = unset ] || settings+=("TAVROLO_NO_SKIP=$no_skip")
    status=0
    # shellcheck disable=SC2016 # the inner shell expands $1
    "${settings[@]}" bash -c 'source "$1/skip.sh"; skip_test "a test that cannot run"' _ "$here" \
        >/dev/null || status=$?
    if [ "$status" != "$expected" ]; then
        echo "FAIL: CI=$ci TAVROLO_NO_SKIP=$no_skip: status $status, expected $expected"
        failures=$((failures + 1))
    fi
done <<'CASES'
unset unset 77
'' unset 77
true unset 1
1 unset 1
yes unset 1
false unset 1
unset 1 1
unset 0 77
'' 1 1
CASES
[ "$failures" -eq 0 ] || exit 1
echo "PASS: a skip passes only outside CI and without TAVROLO_NO_SKIP=1"
