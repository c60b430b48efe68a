// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time control of a start, read as chess software writes it. Every
// refusal quotes the whole option and the part that cannot be played.
#include "clock/time_control_reading.h"

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace tavrolo::clock {

namespace {

constexpr std::int64_t kMostMoves = std::numeric_limits<std::int32_t>::max();

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Why a figure cannot be read.
enum class FigureFault { Missing, Negative, NotWhole, NotDigits, TooLarge };

// A figure of digits alone, no larger than `largest`.
std::variant<std::int64_t, FigureFault> ReadFigure(std::string_view text, std::int64_t largest) {
    if (text.empty()) {
        return FigureFault::Missing;
    }
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    std::int64_t value = 0;
    bool tooLarge = false;
    int points = 0;
    for (const char c : digits) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return FigureFault::NotDigits;
        } else if (!tooLarge) {
            value = value * 10 + (c - '0');
            // Read on past the edge only to find a character that is no digit.
            tooLarge = value > largest;
        }
    }
    // A number at all: digits, with at most one decimal point among them.
    if (points > 1 || digits.find_first_of("0123456789") == std::string_view::npos) {
        return FigureFault::NotDigits;
    }
    if (negative) {
        return FigureFault::Negative;
    }
    if (points == 1) {
        return FigureFault::NotWhole;
    }
    if (tooLarge) {
        return FigureFault::TooLarge;
    }
    return value;
}

// One of the three figures of a period, for the words that refuse it.
struct FigureRole {
    const char* missing;   // ends "has no ..."
    const char* tooLarge;  // ends "... than the clock can count"
    std::int64_t largest;
};

constexpr FigureRole kMovesRole{"no moves before its '/'", "has more moves", kMostMoves};
constexpr FigureRole kIncrementRole{"no seconds after its '+'", "adds more",
                                    kLargestControlSeconds};

std::string FormNotRead(std::string_view field) {
    return "the period " + Quoted(field) +
           " is not written as seconds, seconds+increment, moves/seconds or "
           "moves/seconds+increment";
}

// Why `figure`, of the period `field`, cannot be played; empty where it can.
std::string FigureFaultText(std::string_view field, std::string_view figure, const FigureRole& role,
                            FigureFault fault) {
    const std::string period = "the period " + Quoted(field);
    switch (fault) {
        case FigureFault::Missing:
            return period + " has " + role.missing;
        case FigureFault::Negative:
            return period +
                   (figure == field ? " is negative" : " has a negative figure, " + Quoted(figure));
        case FigureFault::NotWhole:
            return period + (figure == field
                                 ? " is not a whole number of seconds"
                                 : " has " + Quoted(figure) + ", which is not a whole number");
        case FigureFault::NotDigits:
            return FormNotRead(field);
        case FigureFault::TooLarge:
            return period + " " + role.tooLarge + " than the clock can count, " +
                   std::to_string(role.largest) +
                   (role.largest == kMostMoves ? " at most" : " seconds at most");
    }
    return {};
}

// A period written in `field`, which is not empty, or why it cannot be
// played.
std::variant<Period, std::string> ReadPeriod(std::string_view field) {
    if (field.front() == '*') {
        return "the period " + Quoted(field) +
               " is a sandclock's, whose time passes to the other player, which this clock does "
               "not keep";
    }
    const std::size_t slash = field.find('/');
    const bool withMoves = slash != std::string_view::npos;
    const std::string_view moves = withMoves ? field.substr(0, slash) : std::string_view();
    const std::string_view timed = withMoves ? field.substr(slash + 1) : field;
    const std::size_t plus = timed.find('+');
    const bool withIncrement = plus != std::string_view::npos;
    const std::string_view seconds = timed.substr(0, plus);
    const std::string_view increment = withIncrement ? timed.substr(plus + 1) : std::string_view();

    const FigureRole secondsRole{
        withMoves ? "no seconds after its '/'" : "no seconds before its '+'", "is longer",
        kLargestControlSeconds};
    struct Figure {
        std::string_view text;
        const FigureRole* role;
        std::int32_t* into;
    };
    Period period;
    std::vector<Figure> figures;
    if (withMoves) {
        figures.push_back({moves, &kMovesRole, &period.moves});
    }
    figures.push_back({seconds, &secondsRole, &period.seconds});
    if (withIncrement) {
        figures.push_back({increment, &kIncrementRole, &period.increment});
    }
    // A second '/' or '+' lands in a figure, which then is not digits.
    for (const Figure& figure : figures) {
        const auto read = ReadFigure(figure.text, figure.role->largest);
        if (const auto* fault = std::get_if<FigureFault>(&read); fault != nullptr) {
            return FigureFaultText(field, figure.text, *figure.role, *fault);
        }
        *figure.into = static_cast<std::int32_t>(std::get<std::int64_t>(read));
    }
    if (withMoves && period.moves == 0) {
        return "the period " + Quoted(field) + " has no moves to make";
    }
    return period;
}

std::string Refusal(std::string_view what, std::string_view given, const std::string& why) {
    return std::string(what) + " " + Quoted(given) + ": " + why + ".";
}

std::string ReadPeriods(std::string_view written, std::vector<Period>& periods) {
    if (written.empty()) {
        return "it is empty; give it as 300, 180+2 or 40/5400+30:1800+30";
    }
    if (written == "?") {
        return "'?' marks a time control that is not known; give the one to play";
    }
    if (written == "-") {
        return "'-' marks a game without a time control; to play without one, leave the option out";
    }
    std::string_view previous;
    std::size_t at = 0;
    while (true) {
        const std::size_t colon = written.find(':', at);
        const std::string_view field = written.substr(at, colon - at);
        if (field.empty()) {
            return at == 0 ? std::string("no period stands before its first ':'")
                           : "no period follows " + Quoted(written.substr(0, at));
        }
        auto read = ReadPeriod(field);
        if (auto* why = std::get_if<std::string>(&read)) {
            return *why;
        }
        if (!periods.empty() && periods.back().moves == 0) {
            return "the period " + Quoted(previous) + " lasts the rest of the game, yet " +
                   Quoted(field) + " follows it";
        }
        periods.push_back(std::get<Period>(read));
        if (colon == std::string_view::npos) {
            return {};
        }
        previous = field;
        at = colon + 1;
    }
}

std::string ReadDelay(std::string_view delay, std::int32_t& seconds) {
    const auto read = ReadFigure(delay, kLargestControlSeconds);
    if (const auto* fault = std::get_if<FigureFault>(&read); fault != nullptr) {
        switch (*fault) {
            case FigureFault::Missing:
            case FigureFault::NotDigits:
                return "it is no number of seconds";
            case FigureFault::Negative:
                return "it is negative";
            case FigureFault::NotWhole:
                return "it is not a whole number of seconds";
            case FigureFault::TooLarge:
                return "it is longer than the clock can count, " +
                       std::to_string(kLargestControlSeconds) + " seconds at most";
        }
    }
    seconds = static_cast<std::int32_t>(std::get<std::int64_t>(read));
    return {};
}

}  // namespace

TimeControlReading ReadTimeControl(std::optional<std::string_view> written,
                                   std::optional<std::string_view> delay) {
    TimeControlReading reading;
    if (written) {
        if (const std::string why = ReadPeriods(*written, reading.control.periods); !why.empty()) {
            return {{}, Refusal("Time control", *written, why)};
        }
    }
    if (delay) {
        if (const std::string why = ReadDelay(*delay, reading.control.delay); !why.empty()) {
            return {{}, Refusal("Delay", *delay, why)};
        }
    }
    return reading;
}

}  // namespace tavrolo::clock
