// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/guard.h"

#include <cstdio>

namespace tavrolo::toolkit::qt {

namespace {

// Set once by main; a report made before that names no program.
const char* reportedProgram = nullptr;

}  // namespace

void NameProgramInFaultReports(const char* program) noexcept { reportedProgram = program; }

// Written with the C library alone, which needs no memory and cannot
// throw, so that a report of a fault raises no fault of its own.
void ReportFault(const Control& control, const char* event, const char* what) noexcept {
    const char* detail = what != nullptr ? what : "a fault of unknown kind";
    const char* program = reportedProgram != nullptr ? reportedProgram : "";
    const char* separator = reportedProgram != nullptr ? ": " : "";
    if (control.Index() < 0) {
        std::fprintf(stderr, "%s%s%s %s ended by a fault: %s\n", program, separator,
                     control.Name().c_str(), event, detail);
    } else {
        std::fprintf(stderr, "%s%s%s(%d) %s ended by a fault: %s\n", program, separator,
                     control.Name().c_str(), control.Index(), event, detail);
    }
    std::fflush(stderr);
}

}  // namespace tavrolo::toolkit::qt
