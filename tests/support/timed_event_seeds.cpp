// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/timed_event_seeds.h"

#include <optional>
#include <string_view>

#include "support/event_script.h"
#include "support/time_control_draw.h"

namespace tavrolo::testing {

namespace {

// Move lengths between 1 and 8 s, in ticks, varying from move to move.
int MoveTicks(int move) { return 10 + (move * 29) % 70; }

std::vector<std::uint8_t> Timed(std::optional<std::string_view> written,
                                std::optional<std::string_view> delay, const Script& game) {
    std::vector<std::uint8_t> bytes = WrittenTimeControl(written, delay);
    const std::vector<std::uint8_t> events = game.Bytes();
    bytes.insert(bytes.end(), events.begin(), events.end());
    return bytes;
}

std::vector<std::uint8_t> BlitzFortyMoves() {
    Script s;
    s.StartOrEnd();
    for (int move = 0; move < 80; ++move) {
        s.Ticks(MoveTicks(move) / 2);
        if (move == 30) {
            s.PauseOrContinue();
            s.Ticks(20);
            s.PauseOrContinue();
        }
        s.HandOver();
    }
    s.Ticks(10);
    s.StartOrEnd();
    return Timed("180+2", std::nullopt, s);
}

std::vector<std::uint8_t> ClassicalAcrossTheTimeControl() {
    Script s;
    s.StartOrEnd();
    for (int move = 0; move < 90; ++move) {
        s.Move(MoveTicks(move) / 8 + 1);
    }
    s.TickAfter(1500);
    s.HandOver();
    s.Ticks(10);
    s.StartOrEnd();
    return Timed("40/5400+30:1800+30", std::nullopt, s);
}

std::vector<std::uint8_t> DelayWithPauses() {
    Script s;
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        // Within the delay, at its edge and beyond it.
        s.Ticks(move % 3 == 0 ? 5 : move % 3 == 1 ? 30 : 60);
        if (move == 10) {
            // Paused inside the delay, then handed over while paused.
            s.Ticks(10);
            s.PauseOrContinue();
            s.Ticks(50);
            s.HandOver();
            s.PauseOrContinue();
            continue;
        }
        s.HandOver();
    }
    s.StartOrEnd();
    return Timed("60+1", "3", s);
}

std::vector<std::uint8_t> FlagFallsInAnIncrementGame() {
    Script s;
    s.StartOrEnd();
    for (int move = 0; move < 30; ++move) {
        // White's moves grow longer than his increment; he runs out and
        // plays on.
        s.Ticks(move % 2 == 0 ? 10 + move * 3 : 5);
        s.HandOver();
    }
    s.StartOrEnd();
    return Timed("10+2", "1", s);
}

std::vector<std::uint8_t> RepeatedPeriodsWithTimeOdds() {
    Script s;
    s.TypeLimit(true, "0.5");
    s.TypeLimit(false, "2");
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Ticks(MoveTicks(move) / 4);
        switch (move % 4) {
            case 0:
                s.Tick(10);
                s.Burst({{0, kOwnButton}, {20, kOwnShift}, {5, kOwnButton}});
                s.Tick(60);
                break;
            case 1:
                s.ShiftTap();
                break;
            case 2:
                s.Tick(31);
                s.HandOver();
                s.PauseOrContinue();
                s.Tick(69);
                s.Ticks(5);
                s.PauseOrContinue();
                break;
            default:
                s.HandOver();
                break;
        }
    }
    s.StartOrEnd();
    s.HandOver();
    s.StartOrEnd();
    for (int move = 0; move < 10; ++move) {
        s.Move(MoveTicks(move) / 4);
    }
    s.StartOrEnd();
    return Timed("2/30+1:3/20+2", std::nullopt, s);
}

// A game with no time in hand and a delay, begun in the last moments of a
// day: the first move is made at the reading of the tick after midnight,
// and the next tick comes at the following midnight. The segment's start,
// moved back a day there, rounds down and charges the move a few
// milliseconds that the model sees nobody use.
std::vector<std::uint8_t> MoveAtTheReadingOfATickAcrossMidnight() {
    Script s;
    s.TickBeforeMidnight(12);
    s.StartOrEnd();
    s.TickAfter(2353.69);
    s.HandOver();
    s.TickAtMidnight();
    s.Ticks(10);
    s.StartOrEnd();
    return Timed("1/0+1", "7", s);
}

}  // namespace

std::vector<EventSeed> TimedEventSeeds() {
    return {
        {"blitz_forty_moves", BlitzFortyMoves()},
        {"classical_across_the_time_control", ClassicalAcrossTheTimeControl()},
        {"delay_with_pauses", DelayWithPauses()},
        {"flag_falls_in_an_increment_game", FlagFallsInAnIncrementGame()},
        {"move_at_the_reading_of_a_tick_across_midnight", MoveAtTheReadingOfATickAcrossMidnight()},
        {"repeated_periods_with_time_odds", RepeatedPeriodsWithTimeOdds()},
    };
}

}  // namespace tavrolo::testing
