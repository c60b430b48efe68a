// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ctimers.h"
#include "toolkit/time_of_day.h"

namespace tavrolo::testing {

// The whole window, headless, on a time of day that moves only when told.
// The clock starts at 10:00:00 so that no test crosses midnight by accident.
class ClockFixture : public ::testing::Test {
protected:
    static constexpr double kTen = 36000;

    ClockFixture() : time(kTen), form(time), c(form.Controls()) { form.Initialize(); }

    // Moves the time of day on, then fires the 100 ms timer once.
    void TickAfter(double seconds) {
        time.Advance(seconds);
        c.CTime.Fire();
    }
    // `count` ticks of 100 ms each.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            TickAfter(0.1);
        }
    }

    // A readout as "hh mm ss".
    std::string Readout(window::Player p) {
        auto& boxes = c.Readout(p);
        return boxes(0).Text() + " " + boxes(1).Text() + " " + boxes(2).Text();
    }

    void Release(std::int16_t button) { c.AreaMossa.UserMouseUp(button, 0, 100, 100); }
    void LeftRelease() { Release(1); }
    void RightRelease() { Release(2); }

    const clock::PlayerAccount& White() const { return form.Variables().W; }
    const clock::PlayerAccount& Black() const { return form.Variables().B; }

    toolkit::FakeTimeOfDay time;
    CTimers form;
    window::CTimersControls& c;
};

}  // namespace tavrolo::testing
