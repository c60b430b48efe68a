// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Countdown limits the clock cannot time are refused at Start, before any
// of Start's steps, so the window stays as it was and the player can
// correct the box at once.
#include "clock/limit_check.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "toolkit/services.h"
#include "window/texts.h"

namespace tavrolo::clock {

namespace {

constexpr double kSecondsPerMinute = 60;
// The clock times a limit only while its whole seconds fit a 32-bit signed
// count, below 2^31 s either way: the range its readouts are laid out for.
// A larger one is refused at Start, where the player can put it right; the
// readouts themselves, which take their remainders with fmod (tick.cpp),
// would show it.
constexpr float kFirstUntimeableSeconds = 2147483648.0f;  // 2^31

// The product is formed in double precision and stored in single.
float MinutesToSeconds(double minutes) { return static_cast<float>(minutes * kSecondsPerMinute); }

}  // namespace

float LimitSeconds(std::string_view text) { return MinutesToSeconds(toolkit::TextToNumber(text)); }

std::string MinutesText(float seconds) {
    const double minutes = static_cast<double>(seconds) / kSecondsPerMinute;
    std::string text;
    // A double's 17 significant digits read back to the double itself.
    for (int decimals = 0; decimals <= std::numeric_limits<double>::max_digits10; ++decimals) {
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, minutes,
                                           std::chars_format::fixed, decimals);
        text.assign(buffer, written.ptr);
        if (LimitSeconds(text) == seconds) {
            break;
        }
    }
    return text;
}

bool CanBeTimed(float limitSeconds) {
    // NaN and the infinities fail the comparison as well.
    return std::fabs(limitSeconds) < kFirstUntimeableSeconds;
}

double LargestTimedMinutes() {
    double minutes = std::floor(static_cast<double>(kFirstUntimeableSeconds) / kSecondsPerMinute);
    // Near 2^31 single precision rounds the product up to the edge itself.
    while (!CanBeTimed(MinutesToSeconds(minutes))) {
        minutes -= 1;
    }
    return minutes;
}

std::string UntimeableLimitMessage(window::Player p) {
    // Beyond 2^24 a single cannot hold every whole number; the text comes
    // from the double.
    const std::string largest = std::to_string(static_cast<long long>(LargestTimedMinutes()));
    return std::string(window::PlayerName(p)) +
           "'s time limit cannot be timed. Enter a number of minutes from -" + largest + " to " +
           largest + ".";
}

bool RefuseUntimeableLimit(window::CTimersControls& c) {
    if (c.CkLimit.Value() != 1) {
        return false;
    }
    for (window::Player p : window::kPlayers) {
        toolkit::TextBox& box = c.LimitBox(p);
        if (!CanBeTimed(LimitSeconds(box.Text()))) {
            c.CTimers.ShowMessage(UntimeableLimitMessage(p));
            box.SetFocus();
            box.SelectAll();
            return true;
        }
    }
    return false;
}

}  // namespace tavrolo::clock
