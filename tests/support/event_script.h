// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "support/event_model.h"

namespace tavrolo::testing {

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
    // A tick at midnight itself.
    void TickAtMidnight() {
        Put(kMidnight);
        Put(0);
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

}  // namespace tavrolo::testing
