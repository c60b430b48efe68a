# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for building the headless core and its tests with clang and
# LLVM's C++ library, libc++, as macOS and other systems without GNU's
# libstdc++ do (scripts/cross-test.sh libcxx). Runs on the build machine.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++ -lc++abi")
