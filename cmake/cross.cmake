# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for building the headless core and its tests for another
# processor or for Windows with Debian's cross compilers, run under an
# emulator (scripts/cross-test.sh). Configure with
# -DCMAKE_TOOLCHAIN_FILE=cmake/cross.cmake -DTAVROLO_CROSS_ARCH=<arch>,
# <arch> as Debian names it, or windows.
set(_tavrolo_cross_targets
    # arch     system   processor  triplet                 emulator
    "arm64     Linux    aarch64    aarch64-linux-gnu       qemu-aarch64"
    "armhf     Linux    arm        arm-linux-gnueabihf     qemu-arm"
    "i386      Linux    i686       i686-linux-gnu          qemu-i386"
    "ppc64el   Linux    ppc64le    powerpc64le-linux-gnu   qemu-ppc64le"
    "s390x     Linux    s390x      s390x-linux-gnu         qemu-s390x"
    "windows   Windows  AMD64      x86_64-w64-mingw32      wine")

# try_compile projects read this file again and need the same target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVROLO_CROSS_ARCH)

set(_tavrolo_known "")
foreach(_row IN LISTS _tavrolo_cross_targets)
    string(REGEX REPLACE " +" ";" _row "${_row}")
    list(GET _row 0 _arch)
    list(APPEND _tavrolo_known ${_arch})
    if(_arch STREQUAL "${TAVROLO_CROSS_ARCH}")
        list(GET _row 1 CMAKE_SYSTEM_NAME)
        list(GET _row 2 CMAKE_SYSTEM_PROCESSOR)
        list(GET _row 3 _triplet)
        list(GET _row 4 _emulator)
    endif()
endforeach()
if(NOT DEFINED _triplet)
    message(FATAL_ERROR "TAVROLO_CROSS_ARCH must be one of: ${_tavrolo_known}")
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # The POSIX-threads flavour of mingw-w64, which has std::thread and the
    # C++ library's mutexes. Linked statically, so that the tests run under
    # wine without the compiler's DLLs on its path.
    set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
    set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${_emulator})
else()
    set(CMAKE_C_COMPILER ${_triplet}-gcc)
    set(CMAKE_CXX_COMPILER ${_triplet}-g++)
    # The target's own C library and dynamic loader, as Debian installs them
    # for cross builds.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${_emulator} -L /usr/${_triplet})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Never the host's packages: GoogleTest, built for the target, is named by
# GTest_DIR.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
