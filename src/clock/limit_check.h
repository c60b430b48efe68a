// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "window/ctimers_controls.h"

namespace tavrolo::clock {

// A limit box's text as seconds: the number of minutes at the start of the
// text times 60, formed in double precision and stored in single. Text with
// no number at its start gives 0; too large a number gives an infinity.
float LimitSeconds(std::string_view text);

// The shortest text of minutes that LimitSeconds reads as exactly `seconds`,
// for a whole number of seconds up to 2^24: "3" for 180, "1.5" for 90, "90"
// for 5400.
std::string MinutesText(float seconds);

// Whether the clock can time a limit: finite, and below 2^31 s either way,
// the whole seconds a 32-bit signed count holds.
bool CanBeTimed(float limitSeconds);

// The largest whole number of minutes, either way, that CanBeTimed accepts.
double LargestTimedMinutes();

// What the player is told when his limit cannot be timed.
std::string UntimeableLimitMessage(window::Player p);

// Before a countdown game starts: if White's limit, or else Black's, cannot be
// timed, tells the players, puts the keyboard focus on that limit box with
// its text selected, and answers true; the game must not start then.
bool RefuseUntimeableLimit(window::CTimersControls& controls);

}  // namespace tavrolo::clock
