// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrolo::testing {

// The event model's own reading of a time control, written apart from the
// clock's reader and its arithmetic, so that the two check each other: one
// regular expression for a period, and the seconds a move earns worked out
// from the number of the move, where the clock counts moves period by
// period.
class ModelTimeControl {
public:
    struct Period {
        long long moves = 0;  // 0: the rest of the game
        long long seconds = 0;
        long long increment = 0;
    };

    // `written` as PGN's TimeControl writes it, with an increment allowed on a
    // period of moves, and a delay in whole seconds; nothing where either
    // is one the clock must refuse. Nothing given plays nothing.
    static std::optional<ModelTimeControl> Read(const std::optional<std::string>& written,
                                                const std::optional<std::string>& delay);

    const std::vector<Period>& Periods() const { return periods_; }
    long long Delay() const { return delay_; }
    // Whether the clock has anything to do at a move or a turn.
    bool Plays() const { return !periods_.empty() || delay_ != 0; }

    // The seconds a player's move number `move` (1 for his first) earns:
    // the increment of the period it is made in, with the next period's
    // time when it is that period's last move.
    long long EarnedByMove(long long move) const;
    // After `made` moves, the moves left to the time control of the period
    // the player is in; nothing in a period without one.
    std::optional<long long> MovesToControl(long long made) const;

private:
    // The period in which move number `move` is made, and whether it is
    // the last move of that period.
    struct Place {
        const Period* period;
        long long leftAfter;  // moves of the period left after this one; -1: none counted
        std::size_t next;
    };
    Place PlaceOf(long long move) const;

    std::vector<Period> periods_;
    long long delay_ = 0;
};

}  // namespace tavrolo::testing
