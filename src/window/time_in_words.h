// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "window/player.h"

namespace tavrolo::window {

// What a readout's figure counts: the time used (count-up, or no countdown
// figure yet), the time left of a countdown, or the time over it once the
// player's flag has fallen.
enum class Reckoning { Used, Left, OverTime };

// The three texts of a readout (hours, minutes, seconds) as a person says
// them, not as a time of day: "1 hour 2 minutes", "14 minutes 52 seconds",
// "0 seconds". A part of 0 is left out, one of 1 is singular, and a part
// that is no count (a user may type into a readout) is said as it stands.
std::string DurationInWords(std::string_view hours, std::string_view minutes,
                            std::string_view seconds);

// A duration with what it counts: "14 minutes 52 seconds left",
// "6 seconds over time", "3 minutes 4 seconds used".
std::string ReckonedInWords(std::string_view duration, Reckoning reckoning);

// "White to move".
std::string TurnInWords(Player onMove);

// "White: 14 minutes 52 seconds left".
std::string PlayerTimeInWords(Player p, std::string_view reckoned);

// "5 moves to the time control", "1 move to the time control".
std::string MovesToControlInWords(std::int32_t moves);

// "White's time is up", told once a player's flag falls.
std::string FlagFallInWords(Player p);

// "White: 10 seconds left.", told as a player's time left falls to
// `secondsLeft`.
std::string LowTimeInWords(Player p, int secondsLeft);

}  // namespace tavrolo::window
