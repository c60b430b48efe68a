// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "readouts/readout_colors.h"
#include "support/case_name.h"
#include "support/clock_fixture.h"

namespace tavrolo::testing {
namespace {

using toolkit::Color;
using window::Player;
namespace colors = toolkit::colors;

constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr Color kOther = colors::kLightGrey;  // none of the readout colours
constexpr Color kText = colors::kYellow;      // a text colour no rule writes

struct ColorCase {
    const char* name;
    Player player;
    float rest;
    // Every box starts as back/text; the changed box then as changedBack/changedText.
    Color back, text, changedBack, changedText;
    std::int16_t changed;
    Color wantBack, wantText;
};

void PrintTo(const ColorCase& k, std::ostream* os) { *os << k.name; }

class ReadoutColors : public ClockFixture, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ReadoutColors, FollowThePlayersRemainingTimeFromTheChangedBox) {
    const ColorCase& k = GetParam();
    auto& boxes = c.Readout(k.player);
    auto& others = c.Readout(window::Opponent(k.player));
    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        boxes(i).SetBackColor(k.back);
        boxes(i).SetForeColor(k.text);
        others(i).SetBackColor(kOther);
        others(i).SetForeColor(kText);
    }
    boxes(k.changed).SetBackColor(k.changedBack);
    boxes(k.changed).SetForeColor(k.changedText);

    readouts::RecolorReadout(c, k.player, k.rest, k.changed);

    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        EXPECT_EQ(boxes(i).BackColor(), k.wantBack) << "box " << i;
        EXPECT_EQ(boxes(i).ForeColor(), k.wantText) << "box " << i;
        EXPECT_EQ(others(i).BackColor(), kOther) << "other player's box " << i;
        EXPECT_EQ(others(i).ForeColor(), kText) << "other player's box " << i;
    }
}

using colors::kBlack;
using colors::kGreen;
using colors::kRed;
using colors::kWhite;
constexpr Player W = Player::White;
constexpr Player B = Player::Black;

// White's text colour is never written: it stays the changed box's own.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadoutColors,
    ::testing::Values(
        ColorCase{"WhiteZero", W, 0.0f, kOther, kText, kOther, kText, 0, kWhite, kText},
        ColorCase{"WhiteNegativeZero", W, -0.0f, kRed, kText, kRed, kText, 1, kWhite, kText},
        ColorCase{"WhiteTinyNegative", W, -kTiny, kOther, kText, kOther, kText, 2, kRed, kText},
        ColorCase{"WhiteTinyPositive", W, kTiny, kOther, kText, kOther, kText, 2, kGreen, kText},
        ColorCase{"BlackZero", B, 0.0f, kOther, kText, kOther, kText, 0, kBlack, kWhite},
        ColorCase{"BlackTinyNegative", B, -kTiny, kOther, kText, kOther, kText, 2, kRed, kBlack},
        ColorCase{"BlackTinyPositive", B, kTiny, kOther, kText, kOther, kText, 2, kGreen, kBlack},
        // Only the seconds box changed: the others take its colours as well.
        ColorCase{"WhiteSecondsOnly", W, -1, kGreen, kText, kGreen, kText, 2, kRed, kText},
        ColorCase{"BlackSecondsOnly", B, 5, kRed, kBlack, kRed, kWhite, 2, kGreen, kBlack},
        // The changed box already shows the target background: nothing is
        // written to it, its text colour included, and the others copy it.
        ColorCase{"BlackBackgroundAlreadyRight", B, 5, kRed, kBlack, kGreen, kText, 1, kGreen,
                  kText},
        ColorCase{"BlackNeutralAlreadyRight", B, 0, kGreen, kBlack, kBlack, kBlack, 0, kBlack,
                  kBlack},
        ColorCase{"WhiteBackgroundAlreadyRight", W, -2, kGreen, kText, kRed, kText, 0, kRed,
                  kText}),
    ByCaseName());

}  // namespace
}  // namespace tavrolo::testing
