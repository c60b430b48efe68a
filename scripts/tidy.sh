#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy, with the checks in .clang-tidy, over every source file in
# src/ and the project headers they include, on the compile commands of the
# debug build (configured here if it is not yet). Any finding fails.
# Usage: scripts/tidy.sh [jobs]   (default: the processors this may run on)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
[ -f build/debug/compile_commands.json ] || cmake --preset debug
run-clang-tidy-14 -quiet -p build/debug -j "$jobs" "^$PWD/src/"
