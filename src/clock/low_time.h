// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "window/player.h"

namespace tavrolo::clock {

// The times left, in seconds, at which a player is warned that his time is
// running low: a minute, half a minute, ten seconds. Lowest last.
inline constexpr std::array<int, 3> kLowTimeMarks = {60, 30, 10};

// Tells when a player's time left falls to one of kLowTimeMarks. Time left
// is counted as his readout shows it, in whole seconds, so a warning comes
// as the readout first reads the mark. A mark is reached by falling to it
// from above: a game that begins at or below a mark gives no warning for
// it, and whatever lifts the time above a mark again (an increment, a time
// control) lets it be reached again.
class LowTimeWatch {
public:
    // Looks at a player's countdown figure (his Rest) as the tick has left
    // it, and gives the mark his time has fallen to since it was last
    // looked at, the lowest where it fell past several at once. A figure of
    // exactly 0 is none (no countdown is running): what was seen is
    // forgotten. Below 0 the player's flag has fallen, which is no warning
    // of low time.
    std::optional<int> Fallen(window::Player p, float rest);

private:
    // Each player's time left as last looked at, in whole seconds.
    std::array<std::optional<double>, 2> seen_;
};

}  // namespace tavrolo::clock
