# shellcheck shell=bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The failed checks of an end-to-end test, counted so that the test goes on
# to its other checks and ends with all of them told.

failures=0
# Usage: fail WHAT
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
