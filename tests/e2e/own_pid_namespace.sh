#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND as the first process of a PID namespace of its own, as ctest
# runs every test that starts the program on an X server. When COMMAND ends,
# or when this wrapper is killed outright (a ctest timeout sends SIGKILL,
# and no trap runs), the kernel ends every process left in the namespace:
# the X server, the session bus, the window manager, the program and
# anything it forked. As root the namespace needs nothing more; any other
# user gets it inside a user namespace of his own.
#
# Usage: own_pid_namespace.sh COMMAND [ARGS]
set -euo pipefail

command -v unshare >/dev/null || {
    echo "FAIL: unshare is missing (util-linux)"
    exit 1
}
as_user=()
[ "$(id -u)" -eq 0 ] || as_user=(--user --map-root-user)
# --mount-proc: the namespace's own /proc, so that ps and /proc scans see its
# processes by the numbers they have there.
exec unshare "${as_user[@]}" --pid --fork --kill-child --mount-proc -- "$@"
