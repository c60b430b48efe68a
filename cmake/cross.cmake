# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for building Tavrolo for another processor or for Windows with
# Debian's cross compilers, run under an emulator (scripts/cross-test.sh).
# Configure with
# -DCMAKE_TOOLCHAIN_FILE=cmake/cross.cmake -DTAVROLO_CROSS_ARCH=<arch>,
# <arch> as Debian names it, or windows.
#
# By itself it builds the headless core against the cross compiler's own C
# and C++ libraries, which need no package of the target's architecture.
# With -DTAVROLO_CROSS_MULTIARCH=ON it builds the whole program against the
# target's packages as Debian's multiarch installs them beside the build
# machine's own (`apt-get install qt6-base-dev:arm64`): Qt for the target,
# with moc and rcc from the build machine's Qt, and the tests run against
# those libraries.
set(_tavrolo_cross_targets
    # arch     system   processor  triplet                 multiarch               emulator
    "arm64     Linux    aarch64    aarch64-linux-gnu       aarch64-linux-gnu       qemu-aarch64"
    "armhf     Linux    arm        arm-linux-gnueabihf     arm-linux-gnueabihf     qemu-arm"
    "i386      Linux    i686       i686-linux-gnu          i386-linux-gnu          qemu-i386"
    "ppc64el   Linux    ppc64le    powerpc64le-linux-gnu   powerpc64le-linux-gnu   qemu-ppc64le"
    "s390x     Linux    s390x      s390x-linux-gnu         s390x-linux-gnu         qemu-s390x"
    "windows   Windows  AMD64      x86_64-w64-mingw32      -                       wine")

# try_compile projects read this file again and need the same target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVROLO_CROSS_ARCH TAVROLO_CROSS_MULTIARCH)

set(_tavrolo_known "")
foreach(_row IN LISTS _tavrolo_cross_targets)
    string(REGEX REPLACE " +" ";" _row "${_row}")
    list(GET _row 0 _arch)
    list(APPEND _tavrolo_known ${_arch})
    if(_arch STREQUAL "${TAVROLO_CROSS_ARCH}")
        list(GET _row 1 CMAKE_SYSTEM_NAME)
        list(GET _row 2 CMAKE_SYSTEM_PROCESSOR)
        list(GET _row 3 _triplet)
        list(GET _row 4 _multiarch)
        list(GET _row 5 _emulator)
    endif()
endforeach()
if(NOT DEFINED _triplet)
    message(FATAL_ERROR "TAVROLO_CROSS_ARCH must be one of: ${_tavrolo_known}")
endif()
if(TAVROLO_CROSS_MULTIARCH AND _multiarch STREQUAL "-")
    message(FATAL_ERROR "Debian has no multiarch packages for ${TAVROLO_CROSS_ARCH}")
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
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Never the build machine's packages: GoogleTest, built for the target, is
# named by GTest_DIR, and a multiarch build looks under the target's
# multiarch folders only.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT TAVROLO_CROSS_MULTIARCH)
    set(CMAKE_FIND_ROOT_PATH /usr/${_triplet})
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # The target's dynamic loader, C and C++ libraries as the cross
        # compiler links against them, and only those: where the machine
        # has the target's multiarch C library as well, the loader would
        # look there first and take a C library of another build.
        set(CMAKE_CROSSCOMPILING_EMULATOR ${_emulator} -L /usr/${_triplet}
                                          -E LD_LIBRARY_PATH=/usr/${_triplet}/lib)
    endif()
    return()
endif()

# Debian's multiarch: the target's libraries in /usr/lib/<multiarch>, its
# headers in /usr/include/<multiarch>, its CMake packages (Qt's) in
# /usr/lib/<multiarch>/cmake, all beside the build machine's own.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_LIBRARY_ARCHITECTURE ${_multiarch})
# pkg-config reads the target's .pc files only, which name the target's
# libraries; the build machine's would name its own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${_multiarch}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Qt's tools that run during the build (moc, rcc, uic) come from the build
# machine's Qt, which must be the same version.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE _build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_build_multiarch}/cmake)
# The tests run against the target's libraries as installed: by the build
# machine's processor where it runs the target's code (i386 on amd64),
# under qemu-user elsewhere, which finds the target's loader where the
# program names it, and the loader the libraries in their multiarch
# folders.
if(NOT (TAVROLO_CROSS_ARCH STREQUAL "i386" AND CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$"))
    set(CMAKE_CROSSCOMPILING_EMULATOR ${_emulator})
endif()
