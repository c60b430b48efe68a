// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "clock/single_sums.h"
#include "clock/time_control.h"
#include "clock/window_variables.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"

namespace tavrolo::clock {

// The game clock: the tick that keeps both players' accounts and writes the
// digital readouts, and the players' commands. It reads and writes the
// window's controls and variables; the time of day comes from `time`.
//
// Every handler runs to its end before the next; none is re-entered.
class GameClock {
public:
    GameClock(window::CTimersControls& controls, WindowVariables& variables,
              toolkit::TimeOfDaySource& time)
        : c_(controls), v_(variables), time_(time) {}

    // The tick's accounting and readout steps. The window redraws the dials
    // after it, on every tick.
    void Tick();

    // A mouse button was released over the move area: 1 left, 2 right.
    // With "Swap Positions" ticked the two are exchanged in `button`.
    void AreaMossa_MouseUp(std::int16_t& button);
    // Start or End, told apart by Running. Start is refused, and changes
    // nothing, while a countdown limit cannot be timed.
    void CbAvvia_Click();
    // Pause or Continue, told apart by Running.
    void CbSospendi_Click();
    // The countdown box was ticked or unticked.
    void CkLimit_Click();

    // The game is paused: Pause/Continue reads "Continue" while Running is
    // False.
    bool Paused() const;
    // A game is on, running or paused, from Start to End.
    bool GameOn() const { return v_.Running || Paused(); }
    // Between games, plays `control` from the next Start: its first
    // period's time in both limit boxes (the design's limit without
    // periods), counting down. While a game is on it changes nothing and
    // answers false.
    bool TakeTimeControl(const TimeControl& control);
    // The moves left to `p`'s time control, counting down a control with
    // one in his period.
    std::optional<std::int32_t> MovesToTimeControl(Player p) const;

    const TickState& State() const { return tick_; }

private:
    // What a tick, or a settled hand-over, learns from its time of day
    // beyond the timestamp itself. The previous reading is the previous
    // tick's, or that of a hand-over settled since.
    struct Reading {
        // Midnight has passed since the previous reading.
        bool midnight = false;
        // The previous reading's time of day, as it was read.
        float previousTimeOfDay = 0;
        // The previous reading's timestamp, in this reading's day.
        double previousReading = 0;
        bool previousTickRan = false;
    };

    // The move area shows `nextOnMove` on move and the release is stamped.
    void HandOver(Player nextOnMove);
    void SetLimits();
    // Counts a midnight passed since the previous reading, the tick's or a
    // settled hand-over's, and keeps `timeOfDay` as the latest reading.
    Reading ReadTimeOfDay(float timeOfDay);
    // Called by the move area before it stamps a hand-over: a hand-over
    // still pending since the previous tick is charged now, at its own
    // release, so that however many hand-overs fall between two ticks each
    // stretch from one release to the next goes to the player on move
    // during it, and only the latest release is ever pending.
    void SettleHandOver(float timeOfDay);
    // The move area shows `onMove` on move, but a segment since a reading
    // that ran the accounts is still the other player's: a hand-over made
    // while the clock ran waits to be charged.
    bool HandOverPending(bool previousTickRan, Player onMove) const {
        return previousTickRan && tick_.SegmentOwner != onMove;
    }
    double HandOverMoment(float now, const Reading& reading) const;
    // A hand-over made since the previous reading while the clock ran:
    // closes the other player's segment at the release and starts the
    // mover's there, and his move passes the turn. Whether there was one.
    // The tick asks on every running tick, so the question is asked in
    // line and the work done out of it.
    bool HandOverAtRelease(float now, const Reading& reading, Player onMove) {
        return HandOverPending(reading.previousTickRan, onMove) &&
               ChargeHandOverAtRelease(now, reading, onMove);
    }
    bool ChargeHandOverAtRelease(float now, const Reading& reading, Player onMove);
    void CloseSegmentForPause(float now, const Reading& reading);
    void ChargePlayerOnMove(float now, const Reading& reading);
    // The figures the readouts show, by player: the used times counting
    // up; counting down, the countdown figures (each player's Rest, set
    // here) without their sign.
    struct Figures {
        float white = 0;
        float black = 0;
    };
    Figures ComputeFigures();
    void WriteReadout(Player p, float shown);

    // The time control's part, in moves.cpp. Whether it plays: counting
    // down a control that adds time.
    bool ControlInPlay() const;
    // `p`'s clock has begun to run after the other player's.
    void StartTurn(Player p);
    // `p`'s clock has stopped for the other player's, by a move of his if
    // `move`: a hand-over made while the clock ran.
    void EndTurn(Player p, bool move);
    // `from`'s move has given `to` his turn.
    void PassTurn(Player from, Player to) {
        EndTurn(from, true);
        StartTurn(to);
    }
    // What `p` has left, as his readout counts it, with `used` his used
    // time: his limit less `used`, with a delay, plus what the delay stood.
    // Without a delay the tick works it out as it always has, in line.
    float TimeLeft(Player p, float used) const {
        return v_.Control.delay == 0 ? LimitLessUsed(v_.Account(p), used)
                                     : TimeLeftWithDelay(p, used);
    }
    float TimeLeftWithDelay(Player p, float used) const;
    static float LimitLessUsed(const PlayerAccount& account, float used) {
        return SumRoundedToFloat(account.Limit, -static_cast<double>(used));
    }
    // The delay stood so far in the turn begun at `progress.TurnStartUsed`,
    // with `used` the player's used time now.
    double DelayStoodInTurn(const PlayerProgress& progress, float used) const;
    void ResetProgress();

    window::CTimersControls& c_;
    WindowVariables& v_;
    toolkit::TimeOfDaySource& time_;
    TickState tick_;
};

}  // namespace tavrolo::clock
