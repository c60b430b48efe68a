#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzzer of a fuzz build for SECONDS seconds, each from its seed
# corpus in the tree. BUILD_DIR is the build folder, by default
# the fuzz preset's (build/fuzz); build/fuzz-fast is the one without
# sanitizers. Builds nothing: build with
# `cmake --preset fuzz && cmake --build --preset fuzz` first. The seeds are
# copied into a working corpus that is thrown away afterwards, so nothing in
# the tree changes. Exits non-zero on the first finding; libFuzzer leaves the
# input that caused it in the current directory.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 || ! $1 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [BUILD_DIR]" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
fuzzers="${2:-$root/build/fuzz}/tests/fuzz"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/event_fuzzer" "$work/number_fuzzer" "$work/timed_event_fuzzer" \
    "$work/time_control_fuzzer"
cp "$root"/tests/fuzz/corpus/event/* "$work/event_fuzzer/"
cp "$root"/tests/fuzz/corpus/timed_event/* "$work/timed_event_fuzzer/"
cp "$root"/tests/fuzz/corpus/time_control/* "$work/time_control_fuzzer/"

run() {
    local fuzzer=$1
    shift
    if [[ ! -x "$fuzzers/$fuzzer" ]]; then
        echo "$0: $fuzzers/$fuzzer is not built (cmake --build --preset fuzz, or fuzz-fast)" >&2
        exit 1
    fi
    "$fuzzers/$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$@" \
        "$work/$fuzzer"
}

# The seed games run to about 6 KB; longer inputs let the fuzzer grow them
# into longer games. Texts for the number reader need no such length.
run event_fuzzer -max_len=65536
run timed_event_fuzzer -max_len=65536
run number_fuzzer
run time_control_fuzzer
