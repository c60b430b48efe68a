// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/event_seeds.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "support/event_model.h"

namespace tavrolo::testing {

namespace {

using toolkit::kSecondsPerDay;
// The event model starts the time of day at 10:00:00.
constexpr double kModelStart = 36000;

// Writes events in the event model's byte code.
class Script {
public:
    std::vector<std::uint8_t> Bytes() const { return bytes_; }

    void StartOrEnd() { Put(kStartOrEnd); }
    void PauseOrContinue() { Put(kPauseOrContinue); }
    void CountdownBox() { Put(kCountdownBox); }
    void SwapBox() {
        Put(kSwapBox);
        swapped_ = !swapped_;
    }
    // The player on move releases his own button, whichever side it is on.
    void HandOver() {
        const bool left = whiteOnMove_ != swapped_;
        Put(kRelease);
        Put(left ? 0 : 1);
        whiteOnMove_ = !whiteOnMove_;
    }
    // Inputs without a tick between them, each `milliseconds` after the one
    // before; the own button and the own Shift hand the move over.
    void Burst(std::initializer_list<std::pair<int, BurstInput>> inputs) {
        Put(kBurst);
        Put(static_cast<std::uint8_t>(inputs.size() - 2));
        for (const auto& [milliseconds, input] : inputs) {
            if (milliseconds < 0 || milliseconds > 31) {
                throw std::invalid_argument("a burst's inputs are at most 31 ms apart");
            }
            Put(static_cast<std::uint8_t>(milliseconds << 3 | input));
            if (input == kOwnButton || input == kOwnShift) {
                whiteOnMove_ = !whiteOnMove_;
            }
        }
    }
    // The player on move taps the Shift key on his side.
    void ShiftTap() {
        Put(kShiftKeys);
        Put(whiteOnMove_ != swapped_ ? kLeftTap : kRightTap);
        whiteOnMove_ = !whiteOnMove_;
    }
    // Shift keys that hand nothing over.
    void ShiftKeysHeld(ShiftKeys sequence) {
        Put(kShiftKeys);
        Put(sequence);
    }
    void TypeLimit(bool white, std::string_view text) {
        Put(kTypeLimit);
        Put(white ? 0 : 1);
        Put(static_cast<std::uint8_t>(kTextOfItsOwn + text.size()));
        for (char c : text) {
            Put(static_cast<std::uint8_t>(c));
        }
    }
    void Tick(int milliseconds) {
        Put(kShortTick);
        Put(static_cast<std::uint8_t>(milliseconds));
    }
    // `count` ticks of the timer's 100 ms.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            Tick(100);
        }
    }
    // One tick after `seconds`, below a day.
    void TickAfter(double seconds) {
        const auto eighths = static_cast<std::uint32_t>(std::lround(seconds * 8));
        Put(kDayTick);
        Put(static_cast<std::uint8_t>(eighths >> 16));
        Put(static_cast<std::uint8_t>(eighths >> 8));
        Put(static_cast<std::uint8_t>(eighths));
    }
    // A tick 13/4096 s before midnight: a reading that single precision
    // rounds to midnight itself.
    void TickJustBeforeMidnight() {
        Put(kMidnight);
        Put(13);
    }
    // A tick `fraction` / 4096 s before midnight, below 64 / 4096.
    void TickBeforeMidnight(std::uint8_t fraction) {
        Put(kMidnight);
        Put(static_cast<std::uint8_t>(fraction * 4 + 1));
    }
    // A move of `ticks` ticks, then the hand-over.
    void Move(int ticks) {
        Ticks(ticks);
        HandOver();
    }

private:
    void Put(std::uint8_t byte) { bytes_.push_back(byte); }

    std::vector<std::uint8_t> bytes_;
    bool whiteOnMove_ = true;
    bool swapped_ = false;
};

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
