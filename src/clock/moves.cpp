// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the time control does at each turn and each move: the delay that
// stands at the start of a turn, the increment a move earns and the next
// period's time at the end of a period. The players' used times stay as the
// tick charges them; all the control adds goes to the limits, and the delay
// only to the figures.
#include "clock/game_clock.h"
#include "clock/single_sums.h"

namespace tavrolo::clock {

bool GameClock::ControlInPlay() const { return c_.CkLimit.Value() == 1 && v_.Control.AddsTime(); }

void GameClock::StartTurn(Player p) {
    if (!ControlInPlay()) {
        return;
    }
    PlayerProgress& progress = v_.Progress(p);
    // His used time is his bank until his clock runs again.
    const float used = v_.Account(p).Bank;
    progress.TurnStartUsed = used;
    // What he has left as the turn begins, before any delay of its own.
    // Once his time is out his over time counts up from the first moment.
    progress.DelayStands = false;
    progress.DelayStands = v_.Control.delay != 0 && TimeLeft(p, used) > 0;
}

void GameClock::EndTurn(Player p, bool move) {
    if (!ControlInPlay()) {
        return;
    }
    PlayerAccount& account = v_.Account(p);
    PlayerProgress& progress = v_.Progress(p);
    progress.DelayStood =
        SumRoundedToFloat(progress.DelayStood, DelayStoodInTurn(progress, account.Used));
    progress.DelayStands = false;
    if (!move) {
        return;
    }
    // A flag that has fallen, if only since the last tick, stays down: his
    // moves are counted, but nothing is added to his time.
    const bool timeLeft = TimeLeft(p, account.Used) > 0;
    const std::int64_t earned = CompleteMove(v_.Control, progress.InPeriod);
    if (timeLeft && earned != 0) {
        // Whole seconds, added at once: the limit is rounded once a move.
        account.Limit = SumRoundedToFloat(account.Limit, static_cast<double>(earned));
    }
}

void GameClock::ResetProgress() {
    v_.ProgressW = {};
    v_.ProgressB = {};
}

}  // namespace tavrolo::clock
