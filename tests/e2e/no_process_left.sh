#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run after the end-to-end tests of a build tree: fails if any process they
# started still runs (the program, anything it forked, a session bus, Xvfb,
# a window manager). ctest gives each of those tests TAVROLO_E2E_TREE=TREE in
# its environment, and every process a test starts inherits it.
#
# Usage: no_process_left.sh TREE
set -euo pipefail

tree=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"

left=$(x_session_marked_processes "TAVROLO_E2E_TREE=$tree")
if [ -n "$left" ]; then
    echo "FAIL: processes started by the end-to-end tests of $tree still run:"
    while read -r pid _; do
        ps -o pid=,ppid=,pgid=,etime=,args= -p "$pid" || true
    done <<<"$left"
    exit 1
fi
echo "PASS: no process started by the end-to-end tests of $tree runs"
