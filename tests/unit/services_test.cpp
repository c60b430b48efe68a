// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "clock/two_digits.h"
#include "toolkit/services.h"

namespace tavrolo::toolkit {
namespace {

struct TextCase {
    const char* text;
    double number;
};

// Leading blanks and tabs are skipped, then a sign, digits and one point are read up to the first
// character that does not fit. An exponent is not read, so "1e3" gives 1, and a text with no digit
// in that place, such as "- 5", gives 0.
TEST(TextToNumber, ReadsTheNumberAtTheStartOfTheText) {
    const TextCase cases[] = {
        {"15", 15},     {"  15", 15},    {"\t7", 7},      {"1.5", 1.5}, {"-5", -5}, {"+3", 3},
        {"15 min", 15}, {"1,5", 1},      {"", 0},         {"abc", 0},   {"-", 0},   {".", 0},
        {".5", 0.5},    {"-.25", -0.25}, {"1.2.3", 1.2},  {"1e3", 1},   {"1 5", 1}, {"007", 7},
        {"- 5", 0},     {"3.", 3},       {"\xc3\xa9", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, HugeNumbersBecomeInfinityAndTinyOnesZero) {
    // A double ends near 1.8e308, so 400 nines overflow; the 1 behind 400 zeros below is far under
    // the smallest denormal.
    const std::string huge(400, '9');
    EXPECT_EQ(TextToNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber("-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(TextToNumber("99999999999"), 99999999999.0);
}

TEST(NumberToText, WritesPlainDigitsThatReadBack) {
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(-0.0f), "0");
    EXPECT_EQ(NumberToText(360), "360");
    EXPECT_EQ(NumberToText(-5), "-5");
    EXPECT_EQ(NumberToText(12.5f), "12.5");
    EXPECT_EQ(NumberToText(1e20f), "100000002004087734272");  // its exact value
    // The comparison is exact, so the text must carry enough digits to give back the same float,
    // even for 0.1 and close to the largest one.
    for (float v : {120.0f, 4800.0f, 6480.0f, 0.1f, -3.75f, 3.4e38f}) {
        EXPECT_EQ(TextToSingle(NumberToText(v)), v) << v;
    }
}

// The whole part is rounded down, not towards zero, so -0.5 becomes -1. Any result below ten gets
// a 0 in front, negative ones too, hence "0-1".
TEST(TwoDigits, PadsBelowTenAndReplacesTheValueByItsWholePart) {
    struct Case {
        float in;
        const char* text;
        float whole;
    } cases[] = {{0, "00", 0},   {7, "07", 7},      {7.9f, "07", 7}, {10, "10", 10},
                 {59, "59", 59}, {123, "123", 123}, {-5, "0-5", -5}, {-0.5f, "0-1", -1}};
    for (auto c : cases) {
        // TwoDigits writes the whole part back into its argument, so it gets a copy and c.in still
        // labels a failure.
        float value = c.in;
        EXPECT_EQ(clock::TwoDigits(value), c.text) << c.in;
        EXPECT_EQ(value, c.whole) << c.in;
    }
}

}  // namespace
}  // namespace tavrolo::toolkit
