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

# The processes, other than zombies, whose environment holds the entry
# NAME=VALUE exactly, one "PID COMMAND" a line; another user's process, or one
# that ended meanwhile, is passed over.
marked_processes() {
    local entry=$1 proc state
    for proc in /proc/[0-9]*; do
        # This script carries the mark itself, as does the subshell asking.
        case ${proc#/proc/} in "$$" | "$BASHPID") continue ;; esac
        grep -qzxF -- "$entry" "$proc/environ" 2>/dev/null || continue
        read -r state <"$proc/stat" 2>/dev/null || continue
        state=${state##*) }
        [ "${state%% *}" != Z ] || continue
        echo "${proc#/proc/} $(cat "$proc/comm" 2>/dev/null)"
    done
}

# A test that was killed outright has its processes ended by the kernel, which
# may take a moment; what still runs after 5 seconds was left behind.
deadline=$((SECONDS + 5))
while left=$(marked_processes "TAVROLO_E2E_TREE=$tree") && [ -n "$left" ] &&
    [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
done
if [ -n "$left" ]; then
    echo "FAIL: processes started by the end-to-end tests of $tree still run:"
    while read -r pid _; do
        ps -o pid=,ppid=,pgid=,etime=,args= -p "$pid" || true
    done <<<"$left"
    exit 1
fi
echo "PASS: no process started by the end-to-end tests of $tree runs"
