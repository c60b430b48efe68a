// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/model_time_control.h"

namespace tavrolo::testing {

// What the event model expects a time control to do to each player's
// limit and countdown figure, worked out from the model's own reading of
// the control and its own measure of the players' times: each move made
// while the clock runs earns its increment and, at the end of a period,
// the next period's time, unless the mover's time had run out by then; the
// delay stands at the start of each turn begun with time left.
//
// The model measures times on its own time of day and the clock on its
// readings, each with its own rounding. Where the two could fall on either
// side of a flag, either outcome is expected, and the clock's limit tells
// the model which it was.
class TimeControlExpectations {
public:
    // The used times of White and Black as the model measures them.
    using Used = std::array<double, 2>;

    // The limits are 0 until the first Start.
    explicit TimeControlExpectations(ModelTimeControl control);

    // A game starts with these limits, counting down or counting up.
    void Start(bool countdown, float white, float black);
    // A game ends: the limits are those of its Start again, and a move not
    // yet charged never will be.
    void End();
    // The clock charges the move still pending, at a tick or at the next
    // hand-over, before the stretch up to it. `used` is the model's.
    void Settle(const Used& used, double tolerance);
    // A hand-over made while the clock runs: a move of `mover`.
    void Pend(int mover) { pending_ = mover; }
    // After a tick that ran the accounts, with `onMove` on move: a
    // hand-over made while the clock stood takes effect here.
    void RunningTick(int onMove, const Used& used, double tolerance);

    // The clock's limit for `player` must be one the model expects; from
    // then on the model expects that one. The failure, or an empty text.
    std::string CheckLimit(int player, float limit);
    // Whether the clock's countdown figure can be the model's, with a delay:
    // the limit, less the used time, plus the delay stood.
    bool RestAgrees(int player, float rest, const Used& used, double tolerance) const;
    std::optional<long long> MovesToControl(int player) const;
    bool WithDelay() const { return plays_ && control_.Delay() != 0; }
    const ModelTimeControl& Control() const { return control_; }

private:
    enum class Stands { No, Yes, Either };
    struct Player {
        std::vector<float> limits;  // the limits the clock may have
        long long moves = 0;
        // The delay stood in the player's turns before the current one, at
        // the least and the most.
        double creditLow = 0;
        double creditHigh = 0;
        double turnStart = 0;
        Stands stands = Stands::No;
    };
    // What the player has left, at the least and the most.
    struct Range {
        double low;
        double high;
    };
    Range TimeLeft(int player, double used) const;
    // How far the clock's figure may be from the model's, with `used` the
    // model's used time and `tolerance` how far the clock's may be from it.
    double Margin(int player, double used, double tolerance) const;
    void StartTurn(int player, const Used& used, double tolerance);
    void EndTurn(int player, const Used& used);

    ModelTimeControl control_;
    bool plays_ = false;
    std::array<Player, 2> players_;
    std::array<float, 2> started_ = {0, 0};
    // The player whose turn is on, as the clock's accounts have it.
    std::optional<int> owner_;
    std::optional<int> pending_;
};

}  // namespace tavrolo::testing
