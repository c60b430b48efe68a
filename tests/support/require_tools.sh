# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Says which TOOLs are missing, each in a line of its own on standard
# error, and fails (status 1) unless every one is installed. A missing tool
# is a failure, never a skip: scripts/install-deps.sh installs every tool the
# tests use.
# Usage: have_tools TOOL...
have_tools() {
    local tool missing=0
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
            missing=1
        }
    done
    return "$missing"
}

# As have_tools, and ends the calling script where any is missing.
# Usage: require_tools TOOL...
require_tools() { have_tools "$@" || exit 1; }
