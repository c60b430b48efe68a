// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/time_control_expectations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tavrolo::testing {

TimeControlExpectations::TimeControlExpectations(ModelTimeControl control)
    : control_(std::move(control)) {
    End();
}

void TimeControlExpectations::Start(bool countdown, float white, float black) {
    plays_ = countdown && control_.Plays();
    started_ = {white, black};
    players_ = {};
    End();
    owner_.reset();
}

void TimeControlExpectations::End() {
    // End takes the limits from the boxes again, closed since Start.
    for (std::size_t i = 0; i < players_.size(); ++i) {
        players_[i].limits = {started_[i]};
    }
    pending_.reset();
}

namespace {

// A unit in the last place of a single-precision figure as large as `x`.
double Ulp(double x) {
    const auto f = static_cast<float>(std::fabs(x));
    return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
}

}  // namespace

double TimeControlExpectations::Margin(int player, double used, double tolerance) const {
    const Player& p = players_[static_cast<std::size_t>(player)];
    // The used times may differ by the tolerance, even where the model has
    // charged nothing: a segment open across midnight starts a day earlier
    // rounded down, which charges a move made at the same reading a few
    // milliseconds. The clock's figure is rounded once to single precision
    // from its limit, its used time and the delay it has stood, each of
    // them single.
    const float most = *std::max_element(p.limits.begin(), p.limits.end(), [](float a, float b) {
        return std::fabs(a) < std::fabs(b);
    });
    return tolerance +
           2 * Ulp(std::max({static_cast<double>(std::fabs(most)), std::fabs(used), p.creditHigh}));
}

TimeControlExpectations::Range TimeControlExpectations::TimeLeft(int player, double used) const {
    const Player& p = players_[static_cast<std::size_t>(player)];
    double low = p.creditLow - used;
    double high = p.creditHigh - used;
    if (owner_ == player) {
        const double stood =
            std::clamp(used - p.turnStart, 0.0, static_cast<double>(control_.Delay()));
        low += p.stands == Stands::Yes ? stood : 0;
        high += p.stands == Stands::No ? 0 : stood;
    }
    const auto [fewest, most] = std::minmax_element(p.limits.begin(), p.limits.end());
    return {low + *fewest, high + *most};
}

void TimeControlExpectations::StartTurn(int player, const Used& used, double tolerance) {
    Player& p = players_[static_cast<std::size_t>(player)];
    owner_ = player;
    p.turnStart = used[static_cast<std::size_t>(player)];
    p.stands = Stands::No;
    if (control_.Delay() == 0) {
        return;
    }
    const Range left = TimeLeft(player, p.turnStart);
    const double margin = Margin(player, p.turnStart, tolerance);
    p.stands = left.low > margin ? Stands::Yes : left.high <= -margin ? Stands::No : Stands::Either;
}

void TimeControlExpectations::EndTurn(int player, const Used& used) {
    Player& p = players_[static_cast<std::size_t>(player)];
    const double stood = std::clamp(used[static_cast<std::size_t>(player)] - p.turnStart, 0.0,
                                    static_cast<double>(control_.Delay()));
    p.creditLow += p.stands == Stands::Yes ? stood : 0;
    p.creditHigh += p.stands == Stands::No ? 0 : stood;
    p.stands = Stands::No;
    owner_.reset();
}

void TimeControlExpectations::Settle(const Used& used, double tolerance) {
    if (!pending_ || !plays_) {
        pending_.reset();
        return;
    }
    const int mover = *pending_;
    pending_.reset();
    EndTurn(mover, used);
    Player& p = players_[static_cast<std::size_t>(mover)];
    const Range left = TimeLeft(mover, used[static_cast<std::size_t>(mover)]);
    const double margin = Margin(mover, used[static_cast<std::size_t>(mover)], tolerance);
    const long long earned = control_.EarnedByMove(++p.moves);
    if (earned != 0 && left.high > -margin) {
        std::vector<float> limits = left.low > margin ? std::vector<float>() : p.limits;
        for (const float limit : p.limits) {
            // Whole seconds, added at once and rounded once.
            limits.push_back(
                static_cast<float>(static_cast<double>(limit) + static_cast<double>(earned)));
        }
        std::sort(limits.begin(), limits.end());
        limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
        p.limits = limits;
    }
    StartTurn(1 - mover, used, tolerance);
}

void TimeControlExpectations::RunningTick(int onMove, const Used& used, double tolerance) {
    if (!plays_ || owner_ == onMove) {
        return;
    }
    if (owner_) {
        EndTurn(*owner_, used);
    }
    StartTurn(onMove, used, tolerance);
}

std::string TimeControlExpectations::CheckLimit(int player, float limit) {
    std::vector<float>& limits = players_[static_cast<std::size_t>(player)].limits;
    if (std::find(limits.begin(), limits.end(), limit) == limits.end()) {
        std::string expected;
        for (const float l : limits) {
            expected += (expected.empty() ? "" : " or ") + std::to_string(l);
        }
        return std::string(player == 0 ? "White" : "Black") + "'s limit is " +
               std::to_string(limit) + " s, expected " + expected + " s";
    }
    limits = {limit};
    return {};
}

bool TimeControlExpectations::RestAgrees(int player, float rest, const Used& used,
                                         double tolerance) const {
    const Range left = TimeLeft(player, used[static_cast<std::size_t>(player)]);
    tolerance = Margin(player, used[static_cast<std::size_t>(player)], tolerance);
    // Once out of time the figure is a second less, from one second over.
    const bool mayBeLeft = left.high > -tolerance;
    const bool mayBeOut = left.low <= tolerance;
    const double figure = rest;
    return (mayBeLeft && figure > 0 && figure >= left.low - tolerance &&
            figure <= left.high + tolerance) ||
           (mayBeOut && figure <= -1 && figure >= left.low - 1 - tolerance &&
            figure <= left.high - 1 + tolerance);
}

std::optional<long long> TimeControlExpectations::MovesToControl(int player) const {
    if (!plays_) {
        return std::nullopt;
    }
    return control_.MovesToControl(players_[static_cast<std::size_t>(player)].moves);
}

}  // namespace tavrolo::testing
