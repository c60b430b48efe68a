// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrolo::clock {

// The largest figure of a time control, in seconds: single precision holds
// every whole number of seconds up to it, so each second added counts.
inline constexpr std::int32_t kLargestControlSeconds = 16777216;  // 2^24

// One period of a time control: so many moves in so many seconds, with
// `increment` seconds added for each move made in it.
struct Period {
    // Moves to make in the period; 0: the rest of the game (sudden death).
    std::int32_t moves = 0;
    // The time the period brings. A player's first period brings what his
    // limit box reads instead, so that each may have his own (time odds).
    std::int32_t seconds = 0;
    std::int32_t increment = 0;

    bool operator==(const Period&) const = default;
};

// A time control as chess software writes it: periods played one after the
// other, the last one repeated for as long as the game goes on; and a
// simple delay, for which the clock of the player on move stands at each
// turn before it counts down. Without periods the clock plays the limit
// boxes as sudden death; with no periods and no delay it adds nothing, as
// a clock without a time control.
struct TimeControl {
    std::vector<Period> periods;
    std::int32_t delay = 0;

    bool operator==(const TimeControl&) const = default;

    // Whether the clock has anything to do at a move or a turn.
    bool AddsTime() const { return !periods.empty() || delay != 0; }
    // Whether some period ends after a number of moves.
    bool HasStages() const;
};

// Where a player stands in the periods: the one he plays and the moves he
// has made in it.
struct PeriodProgress {
    std::size_t period = 0;
    std::int32_t moves = 0;
};

// Counts a move of the player at `progress` and returns the seconds it
// earns: his period's increment, and, when the move is the last of his
// period, the next period's time, from whose start the next period's
// increment applies. Both are whole seconds, summed exactly.
std::int64_t CompleteMove(const TimeControl& control, PeriodProgress& progress);

// The moves left in the player's period before its time control, where the
// period has one; nothing in a sudden-death period or without periods.
std::optional<std::int32_t> MovesToTimeControl(const TimeControl& control,
                                               const PeriodProgress& progress);

}  // namespace tavrolo::clock
