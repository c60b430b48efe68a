// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/time_control.h"
#include "ctimers.h"
#include "toolkit/time_of_day.h"

namespace tavrolo::bench {

enum class GameState { NoGame, Running, Paused };

// Each case runs this many ticks of 0.1 s: about five and a half hours of
// play from ten o'clock, so no run crosses midnight, and with a ten-hour
// limit the countdown never reaches overtime.
inline constexpr long kTicksPerRun = 200000;

// The whole window, headless, in a given state of the game, on a time of
// day that moves only when told.
class BenchWindow {
public:
    // Without a time control as the program opens without one; with one,
    // as with --time-control and --delay, its first period given the long
    // limit in both boxes.
    explicit BenchWindow(GameState state, const clock::TimeControl& control = {}) : form_(time_) {
        form_.Initialize();
        if (control.AddsTime()) {
            form_.TakeTimeControl(control);
        }
        if (state == GameState::NoGame) {
            return;
        }
        window::CTimersControls& c = form_.Controls();
        c.WLim.UserType(kLongLimitMinutes);
        c.BLim.UserType(kLongLimitMinutes);
        c.CbAvvia.UserClick();
        TickOnce();  // White's first run.
        if (state == GameState::Paused) {
            c.CbSospendi.UserClick();
            TickOnce();  // The first paused tick closes White's segment.
        }
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // One firing of the 100 ms timer, 0.1 s after the last.
    void TickOnce() {
        time_.Advance(kTimerPeriodSeconds);
        form_.Controls().CTime.Fire();
    }

    CTimers& Form() { return form_; }
    toolkit::FakeTimeOfDay& Time() { return time_; }

private:
    static constexpr double kTenOClock = 36000;
    static constexpr double kTimerPeriodSeconds = 0.1;
    static constexpr const char* kLongLimitMinutes = "600";

    toolkit::FakeTimeOfDay time_{kTenOClock};
    CTimers form_;
};

}  // namespace tavrolo::bench
