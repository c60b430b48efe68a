// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/time_in_words.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "window/texts.h"

namespace tavrolo::window {

namespace {

struct Unit {
    std::string_view one;
    std::string_view many;
};

constexpr Unit kUnits[] = {{"hour", "hours"}, {"minute", "minutes"}, {"second", "seconds"}};

bool IsCount(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; });
}

// "07" is said "7"; digits are kept as text, so no readout is too long to say.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

void AppendPart(std::string& out, std::string_view amount, const Unit& unit) {
    if (!out.empty()) {
        out += ' ';
    }
    out += amount;
    out += ' ';
    out += amount == "1" ? unit.one : unit.many;
}

}  // namespace

std::string DurationInWords(std::string_view hours, std::string_view minutes,
                            std::string_view seconds) {
    const std::string_view parts[] = {hours, minutes, seconds};
    std::string out;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // A part of 0 is not said, nor is an emptied box, which counts as 0.
        const std::string_view amount =
            IsCount(parts[i]) ? WithoutLeadingZeros(parts[i]) : parts[i];
        if (amount != "0") {
            AppendPart(out, amount, kUnits[i]);
        }
    }
    if (out.empty()) {
        AppendPart(out, "0", kUnits[std::size(kUnits) - 1]);
    }
    return out;
}

std::string ReckonedInWords(std::string_view duration, Reckoning reckoning) {
    std::string_view what;
    switch (reckoning) {
        case Reckoning::Used:
            what = texts::kTimeUsed;
            break;
        case Reckoning::Left:
            what = texts::kTimeLeft;
            break;
        case Reckoning::OverTime:
            what = texts::kOverTime;
            break;
    }
    return std::string(duration) + " " + std::string(what);
}

std::string TurnInWords(Player onMove) {
    return std::string(PlayerName(onMove)) + std::string(texts::kToMove);
}

std::string PlayerTimeInWords(Player p, std::string_view reckoned) {
    return std::string(PlayerName(p)) + ": " + std::string(reckoned);
}

std::string MovesToControlInWords(std::int32_t moves) {
    return std::to_string(moves) +
           std::string(moves == 1 ? texts::kMoveToControl : texts::kMovesToControl);
}

std::string FlagFallInWords(Player p) {
    return std::string(PlayerName(p)) + std::string(texts::kTimeIsUp);
}

std::string LowTimeInWords(Player p, int secondsLeft) {
    const std::string duration =
        DurationInWords(std::to_string(secondsLeft / 3600), std::to_string(secondsLeft / 60 % 60),
                        std::to_string(secondsLeft % 60));
    return PlayerTimeInWords(p, ReckonedInWords(duration, Reckoning::Left)) + ".";
}

}  // namespace tavrolo::window
