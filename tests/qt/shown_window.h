// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include "backed_window.h"
#include "ctimers.h"
#include "fresh_window_test.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"

namespace tavrolo::testing {

// The clock on a time of day that moves only when told.
struct ClockOnFakeTime {
    toolkit::FakeTimeOfDay time{36000};
    CTimers form{time};
    toolkit::Window& window = form.Controls().CTimers;
};

// The clock's window shown by the Qt backing as the program shows it. The
// tick fires only when a test fires it, never from Qt's timer.
class ShownWindow : public BackedWindow<ClockOnFakeTime> {
public:
    ShownWindow() {
        for (QTimer* timer : Top().findChildren<QTimer*>()) {
            timer->stop();
        }
    }

    // Moves the time of day on, fires the tick and lets the widgets paint
    // what it changed.
    void Tick(double seconds = 0.1) {
        model().time.Advance(seconds);
        c().CTime.Fire();
        QCoreApplication::processEvents();
    }

    window::CTimersControls& c() { return model().form.Controls(); }
    const clock::WindowVariables& Variables() const { return model().form.Variables(); }
};

// A test class whose every test function starts on a freshly shown clock
// window.
class ShownWindowTest : public FreshWindowTest<ShownWindow> {
protected:
    window::CTimersControls& c() { return w().c(); }
};

}  // namespace tavrolo::testing
