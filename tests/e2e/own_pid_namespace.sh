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
# The namespace mounts a /proc of its own where it may, so that ps and /proc
# show its processes by the numbers they have there. Nothing the tests do
# depends on it: where no /proc can be mounted (a container whose /proc is
# partly masked), the command runs in the namespace all the same, with the
# /proc it was given, and its processes still end with it.
# TAVROLO_PID_NAMESPACE_PROC=given runs it that way on purpose (for
# own_pid_namespace_test.sh). Where no PID namespace can be made at all (a
# user other than root inside a chroot, as a build daemon's build runs,
# may make no user namespace), the command runs as it is: its own traps
# end what it started, and only a kill outright could leave something,
# which tavrolo_e2e_leaves_no_process would tell.
#
# Usage: own_pid_namespace.sh COMMAND [ARGS]
set -euo pipefail

command -v unshare >/dev/null || {
    echo "FAIL: unshare is missing (util-linux)"
    exit 1
}
namespace=(--pid --fork --kill-child)
[ "$(id -u)" -eq 0 ] || namespace=(--user --map-root-user "${namespace[@]}")
# A new mount namespace makes its root private by default, which fails
# where the root is no mount point, as in a build chroot ("cannot change
# root filesystem propagation"); --mount-proc makes /proc private itself
# before it mounts the new one there, so nothing else needs changing.
own_proc=(--propagation unchanged --mount-proc)
if [ "${TAVROLO_PID_NAMESPACE_PROC:-own}" = own ]; then
    if reason=$(unshare "${namespace[@]}" "${own_proc[@]}" true 2>&1); then
        exec unshare "${namespace[@]}" "${own_proc[@]}" -- "$@"
    fi
    echo "own_pid_namespace.sh: the namespace cannot mount a /proc of its own" \
        "(${reason:-no reason given}); the test runs in it with the /proc it was given" >&2
fi
if reason=$(unshare "${namespace[@]}" true 2>&1); then
    exec unshare "${namespace[@]}" -- "$@"
fi
echo "own_pid_namespace.sh: no PID namespace can be made here (${reason:-no reason given});" \
    "the test runs without one" >&2
exec "$@"
