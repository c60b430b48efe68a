// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "clock/game_clock.h"
#include "clock/window_variables.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"
#include "window/shift_tap.h"

namespace tavrolo {

// The window CTimers with its handlers: it owns the controls, created from
// the design table, and the window's variables, and routes every event of
// the control model to its handler. Headless; the Qt backing shows it.
class CTimers {
public:
    explicit CTimers(toolkit::TimeOfDaySource& time);
    CTimers(const CTimers&) = delete;
    CTimers& operator=(const CTimers&) = delete;

    window::CTimersControls& Controls() { return *c_; }
    const clock::WindowVariables& Variables() const { return v_; }
    const clock::GameClock& Clock() const { return clock_; }

    // Raises the window's initialisation event; call once, before showing.
    void Initialize() { c_->CTimers.Initialize(); }

    // Tells `listener` of each flag that falls, with the player whose time
    // is up, as his readout turns red: for the desktop's sounds.
    void OnFlagFall(std::function<void(window::Player)> listener) {
        flagFall_ = std::move(listener);
    }

private:
    void Form_Initialize();
    void CTime_Timer();
    void TnT1_Change(std::int16_t index);
    void TnT2_Change(std::int16_t index);
    void ReadoutChanged(window::Player player, std::int16_t index);

    std::unique_ptr<window::CTimersControls> c_;
    clock::WindowVariables v_;
    clock::GameClock clock_;
    window::ShiftTap shiftTap_;
    std::function<void(window::Player)> flagFall_;
};

}  // namespace tavrolo
