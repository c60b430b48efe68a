// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/model_time_control.h"

#include <regex>

namespace tavrolo::testing {

namespace {

// The largest figure a control may have: every whole second up to it is a
// single-precision number. Moves count up to a 32-bit integer's largest.
constexpr long long kMostSeconds = 1LL << 24;
constexpr long long kMostMoves = (1LL << 31) - 1;

// A figure in digits, read where it is no larger than `most`.
std::optional<long long> Figure(const std::string& digits, long long most) {
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    if (significant.size() > 12) {
        return std::nullopt;
    }
    const long long value = std::stoll(significant);
    return value <= most ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<ModelTimeControl> ModelTimeControl::Read(const std::optional<std::string>& written,
                                                       const std::optional<std::string>& delay) {
    static const std::regex kPeriod("([0-9]+/)?([0-9]+)(\\+[0-9]+)?");
    ModelTimeControl control;
    if (written) {
        // Periods between the colons, an empty one at either end included.
        std::vector<std::string> fields{""};
        for (const char c : *written) {
            if (c == ':') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        for (const std::string& field : fields) {
            std::smatch parts;
            if (!std::regex_match(field, parts, kPeriod)) {
                return std::nullopt;
            }
            Period period;
            if (parts[1].matched) {
                const std::string moves = parts[1].str();
                const auto read = Figure(moves.substr(0, moves.size() - 1), kMostMoves);
                if (!read || *read == 0) {
                    return std::nullopt;
                }
                period.moves = *read;
            }
            const auto seconds = Figure(parts[2].str(), kMostSeconds);
            const auto increment = parts[3].matched ? Figure(parts[3].str().substr(1), kMostSeconds)
                                                    : std::optional<long long>(0);
            if (!seconds || !increment) {
                return std::nullopt;
            }
            period.seconds = *seconds;
            period.increment = *increment;
            control.periods_.push_back(period);
        }
        for (std::size_t i = 0; i + 1 < control.periods_.size(); ++i) {
            if (control.periods_[i].moves == 0) {
                return std::nullopt;
            }
        }
    }
    if (delay) {
        if (!std::regex_match(*delay, std::regex("[0-9]+"))) {
            return std::nullopt;
        }
        const auto seconds = Figure(*delay, kMostSeconds);
        if (!seconds) {
            return std::nullopt;
        }
        control.delay_ = *seconds;
    }
    return control;
}

ModelTimeControl::Place ModelTimeControl::PlaceOf(long long move) const {
    long long before = 0;  // moves made before the period
    for (std::size_t i = 0; i < periods_.size(); ++i) {
        const Period& period = periods_[i];
        if (period.moves == 0) {
            return {&period, -1, i};
        }
        if (move <= before + period.moves) {
            return {&period, before + period.moves - move, std::min(i + 1, periods_.size() - 1)};
        }
        before += period.moves;
    }
    // Past every period: the last, of moves, played round after round.
    const Period& last = periods_.back();
    const long long inRound = (move - before - 1) % last.moves + 1;
    return {&last, last.moves - inRound, periods_.size() - 1};
}

long long ModelTimeControl::EarnedByMove(long long move) const {
    if (periods_.empty()) {
        return 0;
    }
    const Place place = PlaceOf(move);
    return place.period->increment + (place.leftAfter == 0 ? periods_[place.next].seconds : 0);
}

std::optional<long long> ModelTimeControl::MovesToControl(long long made) const {
    if (periods_.empty()) {
        return std::nullopt;
    }
    const Place place = PlaceOf(made + 1);
    if (place.leftAfter < 0) {
        return std::nullopt;
    }
    return place.leftAfter + 1;
}

}  // namespace tavrolo::testing
