// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/guard.h"

#include <cerrno>
#include <cstdio>

namespace tavrolo::toolkit::qt {

// Written with the C library alone, which needs no memory and cannot
// throw, so that a report of a fault raises no fault of its own.
void ReportFault(const Control& control, const char* event, const char* what) noexcept {
    const char* detail = what != nullptr ? what : "a fault of unknown kind";
    if (control.Index() < 0) {
        std::fprintf(stderr, "%s: %s %s ended by a fault: %s\n", program_invocation_short_name,
                     control.Name().c_str(), event, detail);
    } else {
        std::fprintf(stderr, "%s: %s(%d) %s ended by a fault: %s\n", program_invocation_short_name,
                     control.Name().c_str(), control.Index(), event, detail);
    }
    std::fflush(stderr);
}

}  // namespace tavrolo::toolkit::qt
