// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "clock/time_control.h"
#include "window/player.h"

namespace tavrolo::clock {

using window::Player;

// One player's account for the current game (FirstW, BankW, UsedW, LimitW,
// RestW for White; the same with B for Black). All in single-precision
// seconds.
struct PlayerAccount {
    // When the player's clock first ran in this game; 0 = not yet. Only its
    // being 0 or not is ever used.
    float First = 0;
    // Time of the completed segments of this game; set to 0 at the player's
    // first run in each game.
    float Bank = 0;
    // Total used time as of the last running tick on which he was on move.
    float Used = 0;
    // The countdown limit taken at Start and End; 0 when counting up.
    float Limit = 0;
    // Countdown figure: Limit - Used, less a further second once that is 0 or
    // below. During a running countdown it is above 0 or at most -1; exactly
    // 0 means there is no countdown figure to show.
    float Rest = 0;
};

// What the time control keeps of one player's game besides his account.
// All zero from Start until his first turn.
struct PlayerProgress {
    // The period he plays and the moves he has made in it.
    PeriodProgress InPeriod;
    // His used time when his current turn began.
    float TurnStartUsed = 0;
    // The delay his clock stood in his turns before the current one.
    float DelayStood = 0;
    // His turn is on and began with time left, so the delay stands in it.
    bool DelayStands = false;
};

// The window's variables, shared by every handler. Zero when the window is
// created; they live as long as the window.
struct WindowVariables {
    PlayerAccount W;
    PlayerAccount B;

    // A game is on and not paused.
    bool Running = false;
    // The raw time of day (no day offset) at which the move area last changed
    // colour; 0 until the first change. The tick charges a hand-over made
    // while the clock runs to this moment.
    float LastMove = 0;
    // Half the width of the dial ring, in dial units.
    float Radius = 0;

    // The time control the clock plays, counting down; none unless the
    // program was started with one.
    TimeControl Control;
    PlayerProgress ProgressW;
    PlayerProgress ProgressB;

    PlayerAccount& Account(Player p) { return p == Player::White ? W : B; }
    const PlayerAccount& Account(Player p) const { return p == Player::White ? W : B; }
    PlayerProgress& Progress(Player p) { return p == Player::White ? ProgressW : ProgressB; }
    const PlayerProgress& Progress(Player p) const {
        return p == Player::White ? ProgressW : ProgressB;
    }
};

// The tick's own variables, kept from one tick to the next and never reset
// while the program runs.
//
// Timestamps (TurnStart, and the tick's `now`) are seconds from the latest
// midnight counted: each midnight moves the open segment's start back by a
// day instead of adding a day to every later reading, so a timestamp never
// grows beyond one day plus the segment that is still open, and single
// precision keeps its resolution however long the program runs.
struct TickState {
    // Whose the current segment, and the last running tick, were; Black
    // until the first running tick says otherwise.
    Player SegmentOwner = Player::Black;
    // Start of the current segment (a timestamp, negative for a segment begun
    // before the latest midnight); 0 = no segment.
    float TurnStart = 0;
    // Midnights counted since start-up, whatever the state of the game.
    std::int32_t Days = 0;
    // The time of day the previous tick, or a hand-over settled since, read.
    // The time source only moves forwards, so a lower reading means midnight
    // has passed.
    float PreviousTimeOfDay = 0;
    // The previous tick ran the accounts: a hand-over since then happened
    // while the clock was running and is charged to the moment of release.
    bool PreviousTickRan = false;
};

}  // namespace tavrolo::clock
