// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrolo::testing {

// A whole game as the event model's bytes: the seeds of the event fuzzer's
// corpus, which random bytes would hardly ever put together.
struct EventSeed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Games of forty moves and more, at the timer's own pace, with pauses, a
// swap of sides, hand-overs while paused and just before Pause, several
// hand-overs inside one tick by the mouse and the Shift keys, and midnights
// inside a segment and inside a pause.
std::vector<EventSeed> EventSeeds();

}  // namespace tavrolo::testing
