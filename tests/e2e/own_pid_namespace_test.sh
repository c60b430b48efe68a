#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# own_pid_namespace.sh with a /proc of the namespace's own and with the one
# it was given (as where none can be mounted): the command runs as the
# namespace's first process, and every process it started, a daemon that
# left for a session of its own included, is gone once the command has
# ended by itself and once the wrapper has been killed outright, as a ctest
# timeout kills it. Where no PID namespace can be made at all, the test is
# skipped (tests/e2e/skip.sh).
#
# Usage: own_pid_namespace_test.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$here/skip.sh"
namespace=(--pid --fork)
[ "$(id -u)" -eq 0 ] || namespace=(--user --map-root-user "${namespace[@]}")
unshare "${namespace[@]}" true 2>/dev/null ||
    skip_test "no PID namespace can be made here: $(unshare "${namespace[@]}" true 2>&1)"
work=$(mktemp -d)
marks=pid-namespace-test-$$
# What a failed case left running goes when the test ends.
end_left_over() {
    local proc
    for proc in /proc/[0-9]*; do
        if grep -qzE "^TAVROLO_E2E_TREE=$marks-" "$proc/environ" 2>/dev/null; then
            kill -KILL "${proc#/proc/}" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap end_left_over EXIT
# shellcheck source-path=SCRIPTDIR source=checks.sh
source "$here/checks.sh"

# What the namespace's first process does: it says its number and how many
# PID namespaces its /proc shows it in (one where the /proc is its own),
# starts a daemon, and ends or waits to be killed.
# shellcheck disable=SC2016 # the inner shell expands them
command='read -ra nspid < <(grep "^NSpid:" /proc/self/status)
    setsid sleep 60 </dev/null >/dev/null 2>&1 &
    echo "$$ $((${#nspid[@]} - 1))" >"$1"
    [ "$2" = ends ] || sleep 60'

for proc in own given; do
    for end in ends killed; do
        name="/proc $proc, command $end"
        failed_before=$failures
        tree=$marks-$proc-$end
        ready=$work/$proc-$end
        mkfifo "$ready"
        TAVROLO_E2E_TREE=$tree TAVROLO_PID_NAMESPACE_PROC=$proc \
            "$here/own_pid_namespace.sh" bash -c "$command" _ "$ready" "$end" >"$work/log" 2>&1 &
        wrapper=$!
        if ! read -r -t 10 pid namespaces <"$ready"; then
            fail "$name: the command did not start"
            kill -KILL "$wrapper" 2>/dev/null || true
            continue
        fi
        [ "$pid" = 1 ] || fail "$name: the command is process $pid of its namespace, not 1"
        case $proc:$namespaces in
            own:1 | given:[2-9]) ;;
            *) fail "$name: the command's /proc shows it in $namespaces PID namespace(s)" ;;
        esac
        if [ "$end" = killed ]; then
            # The check below must see the daemon while it runs.
            "$here/no_process_left.sh" "$tree" >/dev/null 2>&1 &&
                fail "$name: no daemon is found while the command runs"
            kill -KILL "$wrapper"
        fi
        wait "$wrapper" 2>/dev/null || true
        "$here/no_process_left.sh" "$tree" >"$work/left" 2>&1 ||
            fail "$name: $(cat "$work/left")"
        [ "$failures" -gt "$failed_before" ] || echo "ok: $name"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: with its own /proc and without, the namespace ends every process the command started"
