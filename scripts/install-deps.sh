#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Tavrolo
# need, and only when some are missing: the package's build dependencies,
# as debian/control names them (apt-get build-dep), and what the rest of
# the suite and the checks use besides. Runs as root, or through sudo.
# Other installs on the machine may hold dpkg's lock; apt waits for it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=apt.sh
source scripts/apt.sh

# Beyond debian/control's Build-Depends: the tools of dpkg-buildpackage
# itself, the benchmarks, the fuzzers and clang-tidy, the package checks
# (lintian, appstreamcli, desktop-file-validate, mandoc, man, hardening-check
# from devscripts), the package's own tests (autopkgtest), the
# reproducibility check (diffoscope, the German locale, the far time zone)
# and the licence check.
packages=(
    build-essential dpkg-dev pkg-config file
    libbenchmark-dev
    clang-14 libclang-rt-14-dev clang-tidy-14
    desktop-file-utils appstream lintian mandoc man-db devscripts autopkgtest
    diffoscope-minimal locales tzdata
    reuse
)

mapfile -t missing < <(missing_packages "${packages[@]}")
build_deps_met=true
command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null || build_deps_met=false
[ ${#missing[@]} -eq 0 ] && $build_deps_met && exit 0

apt_get update -qq
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
# dpkg-checkbuilddeps comes with dpkg-dev, installed above where it was missing.
if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the build dependencies of debian/control"
    apt_get build-dep -y -qq --no-install-recommends ./
fi
