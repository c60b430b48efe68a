// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "readouts/readout_colours.h"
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

struct ColourCase {
    const char* name;
    Player player;
    float rest;
    // Every box starts as back/text; the changed box then as changedBack/changedText.
    Color back, text, changedBack, changedText;
    std::int16_t changed;
    Color wantBack, wantText;
};

void PrintTo(const ColourCase& k, std::ostream* os) { *os << k.name; }

class ReadoutColours : public ClockFixture, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ReadoutColours, FollowThePlayersRemainingTimeFromTheChangedBox) {
    const ColourCase& k = GetParam();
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

    readouts::RecolourReadout(c, k.player, k.rest, k.changed);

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
    Table, ReadoutColours,
    ::testing::Values(
        ColourCase{"WhiteZero", W, 0.0f, kOther, kText, kOther, kText, 0, kWhite, kText},
        ColourCase{"WhiteNegativeZero", W, -0.0f, kRed, kText, kRed, kText, 1, kWhite, kText},
        ColourCase{"WhiteTinyNegative", W, -kTiny, kOther, kText, kOther, kText, 2, kRed, kText},
        ColourCase{"WhiteTinyPositive", W, kTiny, kOther, kText, kOther, kText, 2, kGreen, kText},
        ColourCase{"BlackZero", B, 0.0f, kOther, kText, kOther, kText, 0, kBlack, kWhite},
        ColourCase{"BlackTinyNegative", B, -kTiny, kOther, kText, kOther, kText, 2, kRed, kBlack},
        ColourCase{"BlackTinyPositive", B, kTiny, kOther, kText, kOther, kText, 2, kGreen, kBlack},
        // Only the seconds box changed: the others take its colours as well.
        ColourCase{"WhiteSecondsOnly", W, -1, kGreen, kText, kGreen, kText, 2, kRed, kText},
        ColourCase{"BlackSecondsOnly", B, 5, kRed, kBlack, kRed, kWhite, 2, kGreen, kBlack},
        // The changed box already shows the target background: nothing is
        // written to it, its text colour included, and the others copy it.
        ColourCase{"BlackBackgroundAlreadyRight", B, 5, kRed, kBlack, kGreen, kText, 1, kGreen,
                   kText},
        ColourCase{"BlackNeutralAlreadyRight", B, 0, kGreen, kBlack, kBlack, kBlack, 0, kBlack,
                   kBlack},
        ColourCase{"WhiteBackgroundAlreadyRight", W, -2, kGreen, kText, kRed, kText, 0, kRed,
                   kText}),
    ByCaseName());

}  // namespace
}  // namespace tavrolo::testing
