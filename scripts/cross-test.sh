#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the headless core and its unit tests for another processor, or for
# Windows, with Debian's cross compilers and runs them there under an
# emulator: qemu-user for Linux targets, wine for Windows.
#
#   scripts/cross-test.sh ARCH [BUILD_DIR] [JOBS]
#
# ARCH is one of arm64, armhf, i386, ppc64el, s390x (Debian's names) or
# windows (mingw-w64, 64-bit); libcxx builds for this machine with clang
# and LLVM's C++ library instead of GNU's, and compiles everything else (the
# Qt backing, the program, the Qt tests, the benchmarks and fuzzers)
# against libc++ as well. BUILD_DIR defaults to build/cross-ARCH, JOBS
# to the processors at hand. Installs what it needs from Debian: the cross
# compiler, the emulator and GoogleTest's sources, which it builds for the
# target in BUILD_DIR/googletest.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
# shellcheck source-path=SCRIPTDIR source=apt.sh
source scripts/apt.sh

arch=${1:?usage: scripts/cross-test.sh ARCH [BUILD_DIR] [JOBS]}
build_dir=$(realpath -m "${2:-build/cross-$arch}")
jobs=${3:-$(nproc)}

case $arch in
    arm64) packages=(g++-aarch64-linux-gnu qemu-user) ;;
    armhf) packages=(g++-arm-linux-gnueabihf qemu-user) ;;
    i386) packages=(g++-i686-linux-gnu qemu-user) ;;
    ppc64el) packages=(g++-powerpc64le-linux-gnu qemu-user) ;;
    s390x) packages=(g++-s390x-linux-gnu qemu-user) ;;
    windows) packages=(g++-mingw-w64-x86-64-posix wine wine64) ;;
    libcxx) packages=(clang-14 libc++-14-dev libc++abi-14-dev) ;;
    *)
        echo "cross-test.sh: unknown ARCH '$arch' (arm64, armhf, i386, ppc64el, s390x, windows, libcxx)" >&2
        exit 2
        ;;
esac
packages+=(cmake ninja-build googletest)

mapfile -t missing < <(missing_packages "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$arch" = windows ]; then
    # A prefix of its own, made before the first test runs: making one takes
    # longer than anything the tests do.
    export WINEPREFIX=$build_dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot --init
        wineserver --wait
    fi
fi

if [ "$arch" = libcxx ]; then
    toolchain=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/libcxx.cmake")
else
    toolchain=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/cross.cmake" -DTAVROLO_CROSS_ARCH="$arch")
fi

# GoogleTest for the target, from the sources Debian ships.
gtest_prefix=$build_dir/googletest/installed
if [ ! -f "$gtest_prefix/.built" ]; then
    cmake -S /usr/src/googletest -B "$build_dir/googletest/build" -G Ninja "${toolchain[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF
    cmake --build "$build_dir/googletest/build" -j "$jobs"
    cmake --install "$build_dir/googletest/build"
    touch "$gtest_prefix/.built"
fi

configure=(-G Ninja "${toolchain[@]}" -DGTest_DIR="$gtest_prefix/lib/cmake/GTest")
# Optimised as a package build would be, where the arithmetic of a processor
# shows most. The benchmarks are left out: Debian's Google Benchmark is this
# machine's.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVROLO_BENCH=OFF)
cmake -S "$source_dir" -B "$build_dir" "${configure[@]}" "${optimised[@]}" -DTAVROLO_WITH_QT=OFF
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --no-tests=error

if [ "$arch" = libcxx ]; then
    # Everything else compiled against libc++ too, so that no part of the
    # program or its tests uses what libc++ 14 lacks. Only compiled: Debian's
    # Qt and Google Benchmark are built on GNU's C++ library, against which
    # nothing built on libc++ links. Neither optimised nor with debugging
    # information, which take most of the time and check nothing here.
    everything=$build_dir/everything
    cmake -S "$source_dir" -B "$everything" "${configure[@]}" -DCMAKE_BUILD_TYPE= \
        -DTAVROLO_BENCH=ON -DTAVROLO_FUZZ=ON -DTAVROLO_FUZZ_SANITIZERS=OFF
    mapfile -t objects < <(ninja -C "$everything" -t targets all |
        sed -n 's/^\(.*\.o\): CXX_COMPILER__.*/\1/p')
    ninja -C "$everything" -j "$jobs" "${objects[@]}"
    echo "Compiled against libc++: ${#objects[@]} files of the program, its tests, benchmarks and fuzzers"
fi
