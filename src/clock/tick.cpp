// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 100 ms tick: timestamps, pause bookkeeping, the account of the player
// on move, the figures and the six readout writes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "clock/game_clock.h"
#include "clock/single_sums.h"
#include "clock/two_digits.h"
#include "toolkit/services.h"
#include "toolkit/time_of_day.h"
#include "window/on_move.h"
#include "window/texts.h"

namespace tavrolo::clock {

namespace {

using toolkit::kSecondsPerDay;

// A segment start or first-run mark of exactly 0 would read as "not set"
// and be stamped again at the next tick, losing the stretch in between; a
// stamp at the stroke of midnight is kept the smallest step before it.
float NonZeroStamp(float stamp) {
    return stamp == 0 ? -std::numeric_limits<float>::denorm_min() : stamp;
}

// From the moment time runs out the readout counts the overtime upwards,
// starting at one second.
void CountOverTimeFromOneSecond(float& rest) {
    if (rest <= 0) {
        rest = SumRoundedToFloat(rest, -1.0);
    }
}

// `stamp` a day earlier. Where single precision cannot hold the result it is
// rounded down, so that an open segment never comes out shorter than it was.
float ADayEarlier(float stamp) {
    const double exact = static_cast<double>(stamp) - kSecondsPerDay;
    const float rounded = static_cast<float>(exact);
    return rounded > exact ? std::nextafter(rounded, -std::numeric_limits<float>::infinity())
                           : rounded;
}

}  // namespace

void GameClock::Tick() {
    const float now = static_cast<float>(time_.SecondsSinceMidnight());
    const Reading reading = ReadTimeOfDay(now);
    // What the next reading learns of this tick: whether it ran the accounts.
    tick_.PreviousTickRan = v_.Running;

    if (Paused()) {
        CloseSegmentForPause(now, reading);
    } else if (tick_.TurnStart == 0) {
        // After Continue this restarts the segment; with no game on it only
        // stamps a value that the first running tick replaces.
        tick_.TurnStart = NonZeroStamp(now);
    }
    if (!v_.Running) {
        return;
    }

    ChargePlayerOnMove(now, reading);
    const Figures shown = ComputeFigures();
    WriteReadout(Player::White, shown.white);
    WriteReadout(Player::Black, shown.black);
}

bool GameClock::Paused() const {
    return c_.CbSospendi.Caption() == window::texts::kContinue && !v_.Running;
}

GameClock::Reading GameClock::ReadTimeOfDay(float timeOfDay) {
    Reading reading;
    reading.midnight = timeOfDay < tick_.PreviousTimeOfDay;
    reading.previousTimeOfDay = tick_.PreviousTimeOfDay;
    reading.previousReading = tick_.PreviousTimeOfDay;
    reading.previousTickRan = tick_.PreviousTickRan;
    if (reading.midnight) {
        // Counted in every state, so that a midnight inside a pause or before
        // any hand-over costs nobody a day.
        ++tick_.Days;
        if (tick_.TurnStart != 0) {
            // A start in the last moments of the day can round to midnight
            // itself and come out as 0 here.
            tick_.TurnStart = NonZeroStamp(ADayEarlier(tick_.TurnStart));
        }
        reading.previousReading -= kSecondsPerDay;
    }
    tick_.PreviousTimeOfDay = timeOfDay;
    return reading;
}

void GameClock::SettleHandOver(float timeOfDay) {
    // Only a hand-over since a tick that ran the accounts has a stretch to
    // charge; one made while paused or stopped takes effect at the first
    // running tick, since no time has run for anybody in between.
    const Player onMove = window::PlayerOnMove(c_.AreaMossa);
    if (!HandOverPending(tick_.PreviousTickRan, onMove)) {
        return;
    }
    HandOverAtRelease(timeOfDay, ReadTimeOfDay(timeOfDay), onMove);
}

double GameClock::HandOverMoment(float now, const Reading& reading) const {
    double release = v_.LastMove;
    if (reading.midnight && release >= reading.previousTimeOfDay) {
        // Released in the last moments of the day that has just ended.
        release -= kSecondsPerDay;
    }
    // Inside the stretch the clock has run since the previous reading, so
    // that no moment of a pause or of a stopped clock is ever charged.
    const double earliest = std::max(reading.previousReading, static_cast<double>(tick_.TurnStart));
    return std::min(std::max(release, earliest), static_cast<double>(now));
}

bool GameClock::ChargeHandOverAtRelease(float now, const Reading& reading, Player p) {
    PlayerAccount& other = v_.Account(window::Opponent(p));
    if (other.First == 0) {
        // A new game since the previous tick: nobody's segment is open.
        return false;
    }
    const double handOver = HandOverMoment(now, reading);
    other.Bank = SumRoundedToFloat(other.Bank, handOver - tick_.TurnStart);
    other.Used = other.Bank;
    tick_.TurnStart = NonZeroStamp(static_cast<float>(handOver));
    tick_.SegmentOwner = p;
    PlayerAccount& mover = v_.Account(p);
    if (mover.First == 0) {
        // His first run starts at the hand-over, not at this tick.
        mover.First = tick_.TurnStart;
        mover.Bank = 0;
    }
    // Made while the clock ran: a move.
    PassTurn(window::Opponent(p), p);
    return true;
}

void GameClock::CloseSegmentForPause(float now, const Reading& reading) {
    if (tick_.TurnStart == 0) {
        return;
    }
    // The game pauses at this tick, so a release since the previous running
    // tick was made while the clock ran: it ends the mover's segment there,
    // and the rest of the stretch up to this tick is the other player's.
    HandOverAtRelease(now, reading, window::PlayerOnMove(c_.AreaMossa));
    PlayerAccount& onMove = v_.Account(tick_.SegmentOwner);
    onMove.Bank = SumRoundedToFloat(onMove.Bank, static_cast<double>(now) - tick_.TurnStart);
    tick_.TurnStart = 0;
}

void GameClock::ChargePlayerOnMove(float now, const Reading& reading) {
    const Player p = window::PlayerOnMove(c_.AreaMossa);
    PlayerAccount& mover = v_.Account(p);

    if (!HandOverAtRelease(now, reading, p) && tick_.SegmentOwner != p) {
        // The game was started, or continued, since the previous tick: the
        // hand-over takes effect now. The other player keeps what he had
        // when his clock last stopped, including the time a pause banked.
        PlayerAccount& other = v_.Account(window::Opponent(p));
        if (other.First != 0) {
            other.Used = other.Bank;
            // Handed over while the clock stood: no move.
            EndTurn(window::Opponent(p), false);
        }
        tick_.TurnStart = NonZeroStamp(now);
        tick_.SegmentOwner = p;
        if (mover.First != 0) {
            StartTurn(p);
        }
    }
    if (mover.First == 0) {
        tick_.TurnStart = NonZeroStamp(now);
        mover.First = tick_.TurnStart;
        tick_.SegmentOwner = p;
        mover.Bank = 0;
        StartTurn(p);
    }
    mover.Used = SumRoundedToFloat(static_cast<double>(now) - tick_.TurnStart, mover.Bank);
}

double GameClock::DelayStoodInTurn(const PlayerProgress& progress, float used) const {
    if (!progress.DelayStands) {
        return 0;
    }
    // All of the turn's time up to the delay.
    const double turn = static_cast<double>(used) - progress.TurnStartUsed;
    return std::clamp(turn, 0.0, static_cast<double>(v_.Control.delay));
}

float GameClock::TimeLeftWithDelay(Player p, float used) const {
    const PlayerProgress& progress = v_.Progress(p);
    // Summed at double precision a term at a time, each sum stored, so that
    // every processor rounds it alike; rounded once to single at the end.
    double left = static_cast<double>(v_.Account(p).Limit) - used;
    left += progress.DelayStood;
    left += DelayStoodInTurn(progress, used);
    return static_cast<float>(left);
}

GameClock::Figures GameClock::ComputeFigures() {
    if (c_.CkLimit.Value() != 1) {
        return {v_.W.Used, v_.B.Used};
    }
    if (v_.Control.delay == 0) {
        for (PlayerAccount* account : {&v_.W, &v_.B}) {
            account->Rest = LimitLessUsed(*account, account->Used);
            CountOverTimeFromOneSecond(account->Rest);
        }
    } else {
        for (Player p : window::kPlayers) {
            PlayerAccount& account = v_.Account(p);
            account.Rest = TimeLeftWithDelay(p, account.Used);
            CountOverTimeFromOneSecond(account.Rest);
        }
    }
    return {std::fabs(v_.W.Rest), std::fabs(v_.B.Rest)};
}

void GameClock::WriteReadout(Player p, float shown) {
    // The figures are taken at double precision; the remainders come from
    // fmod, which equals the truncating remainder of the whole numbers for
    // every value. Start refuses limits of 2^31 s and more (limit_check.cpp),
    // yet years of overtime or of time used still reach such a figure, where
    // a conversion to a 32-bit integer would overflow and fmod does not.
    const double wholeMinutes = toolkit::Floor(static_cast<double>(shown) / 60);
    const double wholeSeconds = toolkit::Floor(shown);

    float hours = static_cast<float>(static_cast<double>(static_cast<float>(wholeMinutes)) / 60);
    float minutes = static_cast<float>(std::fmod(wholeMinutes, 60));
    float seconds = static_cast<float>(std::fmod(wholeSeconds, 60));

    auto& boxes = c_.Readout(p);
    boxes(0).SetText(TwoDigits(hours));
    boxes(1).SetText(TwoDigits(minutes));
    boxes(2).SetText(TwoDigits(seconds));
}

}  // namespace tavrolo::clock
