#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavrolo for another processor, or for Windows, with Debian's cross
# compilers and runs its tests under an emulator (qemu-user for Linux
# targets, wine for Windows), or, for the whole program on i386, on this
# machine's own processor.
#
#   scripts/cross-test.sh ARCH [BUILD_DIR] [JOBS]
#   scripts/cross-test.sh --whole ARCH [BUILD_DIR] [JOBS]
#
# ARCH is one of arm64, armhf, i386, ppc64el, s390x (Debian's names) or
# windows (mingw-w64, 64-bit); libcxx builds for this machine with clang
# and LLVM's C++ library instead of GNU's. Without --whole it builds the
# headless core and its unit tests, against the cross compiler's own
# libraries, and, for libcxx, compiles everything else (the Qt backing, the
# program, the Qt tests, the benchmarks and fuzzers) against libc++ as well.
# With --whole (a Linux ARCH) it builds the whole program with Qt for the
# target, which Debian's multiarch installs beside this machine's own, and
# runs the whole suite, as ./scripts/test.sh does, every program of the
# target (the end-to-end tests' too) on the target's processor: natively
# for i386, under qemu-user elsewhere.
#
# BUILD_DIR defaults to build/cross-ARCH (build/whole-ARCH with --whole),
# JOBS to the processors at hand. Installs what it needs from Debian: the
# cross compiler, the emulator and GoogleTest's sources, which it builds
# for the target in BUILD_DIR/googletest; with --whole the suite's tools
# and Qt for the target.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
# shellcheck source-path=SCRIPTDIR source=apt.sh
source scripts/apt.sh

usage="usage: scripts/cross-test.sh [--whole] ARCH [BUILD_DIR] [JOBS]"
whole=false
if [ "${1:-}" = --whole ]; then
    whole=true
    shift
fi
arch=${1:?$usage}
if $whole; then
    build_dir=$(realpath -m "${2:-build/whole-$arch}")
else
    build_dir=$(realpath -m "${2:-build/cross-$arch}")
fi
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

if $whole; then
    case $arch in
        windows | libcxx)
            echo "cross-test.sh: --whole needs Qt built for the target, which Debian has for its" \
                "Linux architectures only" >&2
            exit 2
            ;;
    esac
    # The suite's own tools, and this machine's Qt, whose CMake packages
    # name the moc and rcc that build the target's program. Qt for the
    # target brings its platform plugins, and its GTK platform theme the
    # desktop themes the theme test draws under; the target's libcanberra
    # plays the sound test's events through its own PulseAudio plugin.
    ./scripts/install-deps.sh
    packages+=(qt6-base-dev "qt6-base-dev:$arch" "qt6-gtk-platformtheme:$arch"
        "libcanberra-dev:$arch" "libcanberra-pulse:$arch" "libxcb1-dev:$arch")
    if [ "$(dpkg --print-architecture)" != "$arch" ] &&
        ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        echo "Adding $arch to the architectures dpkg installs (dpkg --add-architecture $arch)"
        as_root dpkg --add-architecture "$arch"
        apt_get update -qq
    fi
fi

mapfile -t missing < <(missing_packages "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
    if [[ " ${missing[*]}" == *":$arch"* ]]; then
        echo "Installing Qt and the other libraries for $arch beside this machine's own."
        echo "Multiarch keeps every library that both architectures install at one version,"
        echo "so apt now moves this machine's own packages (the C library, Qt and what depends"
        echo "on them) to the newest Debian 12 point release in the archive."
    fi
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
    toolchain=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/cross.cmake" -DTAVROLO_CROSS_ARCH="$arch"
        -DTAVROLO_CROSS_MULTIARCH="$whole")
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
if $whole; then
    cmake -S "$source_dir" -B "$build_dir" "${configure[@]}" "${optimised[@]}"
    cmake --build "$build_dir" -j "$jobs"
    # The suite as the test presets run it: every test but the one that
    # installs the package on this machine, four at a time.
    ctest --test-dir "$build_dir" --output-on-failure -j 4 --no-tests=error -E '^package_install$'
    exit
fi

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
