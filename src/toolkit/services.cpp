// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/services.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <version>
#if !defined(__cpp_lib_to_chars)
#include <locale>
#include <sstream>
#include <string>
#endif

namespace tavrolo::toolkit {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of digits with at most one decimal point and at least one
// digit, correctly rounded, whatever the locale's decimal point; nothing
// where a double cannot hold it (too large, or so small it underflows).
std::optional<double> ReadDecimal(std::string_view digits) {
    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
#else
    // A C++ library without a floating-point from_chars (libc++ 14): its
    // streams read a number in the classic locale with the C library's
    // correctly rounded conversion, and fail where from_chars is out of
    // range.
    std::istringstream in{std::string(digits)};
    in.imbue(std::locale::classic());
    in >> value;
    if (in.fail()) {
        return std::nullopt;
    }
#endif
    return value;
}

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
    const std::string_view digits = text.substr(start, i - start);
    double magnitude = 0.0;
    if (const std::optional<double> read = ReadDecimal(digits)) {
        magnitude = *read;
    } else {
        // Too large for a double, or so small that it underflows: tell the two
        // apart by the digits before the point.
        const bool large = digits.find_first_of("123456789") < digits.find('.');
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
