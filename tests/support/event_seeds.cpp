// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/event_seeds.h"

#include "support/event_model.h"
#include "support/event_script.h"

namespace tavrolo::testing {

namespace {

using toolkit::kSecondsPerDay;
// The event model starts the time of day at 10:00:00.
constexpr double kModelStart = 36000;

// Move lengths between 2 and 12 s that vary from move to move.
int MoveTicks(int move) { return 20 + (move * 37) % 100; }

std::vector<std::uint8_t> CountUpFortyMoves() {
    Script s;
    s.CountdownBox();  // count up
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Move(MoveTicks(move));
    }
    s.Ticks(10);
    s.StartOrEnd();  // End
    return s.Bytes();
}

std::vector<std::uint8_t> CountdownWithPausesAndASwap() {
    Script s;
    s.TypeLimit(true, "3");
    s.TypeLimit(false, "2.5");
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Ticks(MoveTicks(move));
        if (move == 10) {
            s.PauseOrContinue();
            s.Ticks(30);
            s.PauseOrContinue();
            s.Ticks(5);
        }
        if (move == 20) {
            // Released a moment before Pause, between two ticks.
            s.Tick(31);
            s.HandOver();
            s.PauseOrContinue();
            s.Tick(69);
            s.Ticks(20);
            s.PauseOrContinue();
            continue;
        }
        if (move == 25) {
            // Handed over while paused.
            s.PauseOrContinue();
            s.Ticks(3);
            s.HandOver();
            s.Ticks(3);
            s.PauseOrContinue();
            continue;
        }
        if (move == 30) {
            s.SwapBox();
        }
        s.HandOver();
    }
    s.Ticks(10);
    s.StartOrEnd();
    return s.Bytes();
}

std::vector<std::uint8_t> AcrossTwoMidnights() {
    Script s;
    s.CountdownBox();
    s.TickAfter(kSecondsPerDay - kModelStart - 200);  // stopped, 200 s before midnight
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Move(MoveTicks(move) / 4);
    }
    // A release and a tick at a reading that rounds to midnight: the new
    // segment starts there and runs across midnight.
    s.TickJustBeforeMidnight();
    s.HandOver();
    s.TickJustBeforeMidnight();  // the same reading
    s.Ticks(20);
    for (int move = 0; move < 10; ++move) {
        s.Move(MoveTicks(move));
    }
    // Paused overnight, across the next midnight.
    s.PauseOrContinue();
    s.Ticks(5);
    s.TickAfter(kSecondsPerDay / 2);
    s.TickAfter(kSecondsPerDay / 2 - 10);
    s.PauseOrContinue();
    for (int move = 0; move < 10; ++move) {
        s.Move(MoveTicks(move));
    }
    s.StartOrEnd();
    return s.Bytes();
}

std::vector<std::uint8_t> TwoGamesWithAHandOverBetween() {
    Script s;
    s.StartOrEnd();
    for (int move = 0; move < 41; ++move) {
        s.Move(MoveTicks(move) / 2);
    }
    s.Ticks(10);
    s.StartOrEnd();  // End with Black on move
    s.Ticks(10);
    s.HandOver();  // White begins the next game
    s.Ticks(10);
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Move(MoveTicks(move) / 2);
    }
    s.StartOrEnd();
    return s.Bytes();
}

// Players answering each other within one tick, by the mouse and by the
// Shift keys, with releases and taps that hand nothing over in between,
// just before Pause, while paused, swapped, and across midnight.
std::vector<std::uint8_t> BurstsAndShiftTaps() {
    Script s;
    s.TypeLimit(true, "4");
    s.TypeLimit(false, "4");
    s.StartOrEnd();
    for (int move = 0; move < 40; ++move) {
        s.Ticks(MoveTicks(move) / 4);
        if (move == 30) {
            s.SwapBox();
        }
        if (move == 22) {
            s.Tick(20);
            s.Burst({{10, kOwnButton}, {20, kOwnShift}, {5, kOwnButton}});
            s.PauseOrContinue();
            s.Tick(65);
            s.Ticks(10);
            s.PauseOrContinue();
            continue;
        }
        if (move == 27) {
            s.PauseOrContinue();
            s.Ticks(2);
            s.Burst({{10, kOwnButton}, {10, kOwnShift}, {10, kOwnButton}});
            s.Ticks(2);
            s.PauseOrContinue();
            continue;
        }
        switch (move % 4) {
            case 0:
                // The other player answers at once.
                s.Tick(10);
                s.Burst({{0, kOwnButton}, {30, kOwnButton}});
                s.Tick(60);
                break;
            case 1:
                s.ShiftTap();
                break;
            case 2:
                s.Tick(5);
                s.Burst({{5, kOwnShift},
                         {10, kOtherButton},
                         {10, kOwnButton},
                         {10, kMeaninglessButton},
                         {10, kOtherShift},
                         {10, kOwnShift},
                         {10, kOwnButton}});
                s.Tick(25);
                break;
            default:
                s.ShiftKeysHeld(kCapitalLetter);
                s.ShiftKeysHeld(kShiftClick);
                s.ShiftKeysHeld(kKeyboardLost);
                s.HandOver();
                break;
        }
    }
    // Handed over 19/4096 s before midnight, and back and forth after it.
    s.TickBeforeMidnight(20);
    s.Burst({{1, kOwnButton}, {10, kOwnButton}, {10, kOwnShift}});
    s.Tick(79);
    s.Ticks(10);
    s.StartOrEnd();
    return s.Bytes();
}

}  // namespace

std::vector<EventSeed> EventSeeds() {
    return {
        {"count_up_forty_moves", CountUpFortyMoves()},
        {"countdown_pauses_and_swap", CountdownWithPausesAndASwap()},
        {"across_two_midnights", AcrossTwoMidnights()},
        {"two_games", TwoGamesWithAHandOverBetween()},
        {"bursts_and_shift_taps", BurstsAndShiftTaps()},
    };
}

}  // namespace tavrolo::testing
