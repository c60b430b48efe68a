// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "clock/game_clock.h"
#include "clock/low_time.h"
#include "clock/time_control.h"
#include "clock/window_variables.h"
#include "readouts/readouts_in_words.h"
#include "toolkit/keys.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"
#include "window/shift_tap.h"
#include "window/times_key.h"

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

    // A game is on, running or paused: closing the window now would lose it.
    bool GameOn() const { return clock_.GameOn(); }

    // The moments that call for a player's attention: his time left falling
    // to one of clock::kLowTimeMarks (the mark, in seconds), and his flag
    // falling. A screen reader is told of each as it comes; a listener
    // added here hears of it as well, once each.
    using LowTimeListener = std::function<void(window::Player player, int secondsLeft)>;
    using FlagFallListener = std::function<void(window::Player player)>;
    void OnLowTime(LowTimeListener listener) { lowTime_.push_back(std::move(listener)); }
    void OnFlagFall(FlagFallListener listener) { flagFall_.push_back(std::move(listener)); }

    // Plays `control` from the next Start, unless a game is on: then it
    // changes nothing and answers false.
    bool TakeTimeControl(const clock::TimeControl& control) {
        return clock_.TakeTimeControl(control);
    }

private:
    void Form_Initialize();
    void Form_KeyPress(toolkit::Key key, bool autoRepeat);
    void Form_KeyRelease(toolkit::Key key, bool autoRepeat);
    void CTime_Timer();
    void TnT1_Change(std::int16_t index);
    void TnT2_Change(std::int16_t index);
    void ReadoutChanged(window::Player player, std::int16_t index);
    // Runs a command of a button and tells its new caption; once the game
    // runs (Start, Continue), the keyboard focus goes to the move area.
    template <typename Command>
    void GameCommand(const toolkit::CommandButton& button, Command command);
    void LowTime(window::Player player, int secondsLeft);
    void FlagFall(window::Player player);

    std::unique_ptr<window::CTimersControls> c_;
    clock::WindowVariables v_;
    clock::GameClock clock_;
    // What the times in words say of each player's moves to his time control.
    const readouts::MovesToControl movesToControl_ = [this](window::Player p) {
        return clock_.MovesToTimeControl(p);
    };
    window::ShiftTap shiftTap_;
    window::TimesKey timesKey_;
    clock::LowTimeWatch lowTimeWatch_;
    std::vector<LowTimeListener> lowTime_;
    std::vector<FlagFallListener> flagFall_;
};

}  // namespace tavrolo
