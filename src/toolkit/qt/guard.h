// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <utility>

#include "toolkit/control.h"

namespace tavrolo::toolkit::qt {

// The name fault reports begin with, the program's as it is started; kept,
// not copied, so `program` must live as long as the program.
void NameProgramInFaultReports(const char* program) noexcept;

// Writes one line to standard error: the program, the control, the event
// and the fault's own words (`what` may be null when the fault gave none).
void ReportFault(const Control& control, const char* event, const char* what) noexcept;

// The one way from a Qt callback into the model. Qt does not let an
// exception leave an event handler, and the model's handlers promise only
// that a fault ends the handler. So every widget, timer and event filter
// of the backing calls the model through here: a fault ends `call`, is
// reported once, naming `control` and `event` ("click", "timer", ...),
// and Qt's event loop goes on with the next event as if the handler had
// returned.
template <typename Call>
void Guarded(const Control& control, const char* event, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& fault) {
        ReportFault(control, event, fault.what());
    } catch (...) {
        ReportFault(control, event, nullptr);
    }
}

}  // namespace tavrolo::toolkit::qt
