// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "clock/time_control.h"

namespace tavrolo::clock {

// A start's time control as its options give it, or why it cannot be
// played.
struct TimeControlReading {
    TimeControl control;
    // Empty where the options were read; otherwise one sentence that
    // quotes the part it cannot take.
    std::string fault;
};

// Reads `written` in the TimeControl notation of PGN: periods joined by ':',
// the last one repeated as needed, each `seconds` (the rest of the game in
// so many seconds), `moves/seconds`, either with `+increment` seconds added
// for each move ("300", "180+2", "40/5400+30:1800+30", "40/7200:20/3600");
// and `delay`, whole seconds of a simple delay. Each is nothing where the
// option was not given. Every figure is a whole number written in digits,
// up to kLargestControlSeconds seconds; a period of moves has at least one
// move, and only the last period may last the rest of the game.
TimeControlReading ReadTimeControl(std::optional<std::string_view> written,
                                   std::optional<std::string_view> delay);

}  // namespace tavrolo::clock
