# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends the calling script as failed, naming each missing one, unless every
# TOOL is installed. A missing tool is a failure, never a skip:
# scripts/install-deps.sh installs every tool the tests use.
# Usage: require_tools TOOL...
require_tools() {
    local tool missing=0
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
            missing=1
        }
    done
    [ "$missing" -eq 0 ] || exit 1
}
