// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text-to-number conversion against a reading of the same grammar by
// the C library, and the number-to-text conversion read back.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/services.h"

namespace {

// The number at the start of `text` by the grammar the clock reads: blanks,
// a sign, digits with at most one period. strtod reads the characters once
// they are cut out; it reads more than the grammar, so it never sees the rest.
double Reference(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return 0;
    }
    std::string number;
    if (text[i] == '+' || text[i] == '-') {
        number += text[i++];
    }
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    return digit ? std::strtod(number.c_str(), nullptr) : 0.0;
}

[[noreturn]] void Fail(const char* what, std::string_view text, double got, double expected) {
    std::fprintf(stderr, "%s: \"%.*s\" read as %.17g, expected %.17g\n", what,
                 static_cast<int>(text.size()), text.data(), got, expected);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double number = tavrolo::toolkit::TextToNumber(text);
    const double expected = Reference(text);
    // Below the normal range the clock reads 0, where strtod may keep a
    // subnormal value.
    const bool tiny = std::fabs(expected) < DBL_MIN && number == 0;
    if (std::isnan(number) || (number != expected && !tiny)) {
        Fail("TextToNumber", text, number, expected);
    }
    const float single = tavrolo::toolkit::TextToSingle(text);
    if (std::isfinite(single)) {
        const std::string written = tavrolo::toolkit::NumberToText(single);
        const float back = tavrolo::toolkit::TextToSingle(written);
        if (back != single) {
            Fail("NumberToText", written, back, single);
        }
    }
    return 0;
}
