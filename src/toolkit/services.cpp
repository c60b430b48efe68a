// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/services.h"

#include <charconv>
#include <cmath>

namespace tavrolo::toolkit {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double TextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::size_t start = i;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0.0;
    }
    // from_chars reads exactly this grammar, rounds correctly and, unlike
    // strtod, ignores the locale's decimal point.
    double magnitude = 0.0;
    const auto result =
        std::from_chars(text.data() + start, text.data() + i, magnitude, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it underflows: tell the two
        // apart by the digits before the point.
        const auto whole = text.substr(start, i - start);
        const bool large = whole.find_first_of("123456789") < whole.find('.');
        magnitude = large ? HUGE_VAL : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

float TextToSingle(std::string_view text) { return static_cast<float>(TextToNumber(text)); }

std::string NumberToText(float value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{}) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    std::string text(buffer, result.ptr);
    if (text == "-0") {
        text = "0";
    }
    return text;
}

double Floor(double value) { return std::floor(value); }

}  // namespace tavrolo::toolkit
