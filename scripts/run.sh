#!/usr/bin/env bash
# Builds Tavrolo (release preset) and starts the clock, after installing any
# Debian packages that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/src/tavrolo
