// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flag falls once, for the player whose countdown has run out, as his
// readout turns red: what the desktop's sound is played at.
#include <gtest/gtest.h>

#include <vector>

#include "support/clock_fixture.h"

namespace tavrolo {
namespace {

using window::Player;

class FlagFallTest : public testing::ClockFixture {
protected:
    FlagFallTest() {
        form.OnFlagFall([this](Player p) { fallen.push_back(p); });
    }
    void SetLimits(const char* white, const char* black) {
        c.WLim.UserType(white);
        c.BLim.UserType(black);
    }

    std::vector<Player> fallen;
};

TEST_F(FlagFallTest, FallsOnceWhenTheCountdownRunsOut) {
    SetLimits("0.05", "15");
    c.CbAvvia.UserClick();
    Ticks(29);
    EXPECT_TRUE(fallen.empty()) << "2.9 of White's 3 seconds";
    Ticks(2);
    EXPECT_EQ(fallen, std::vector<Player>{Player::White});
    // Overtime counts on, and Black's clock runs on his full limit.
    Ticks(50);
    LeftRelease();
    Ticks(50);
    c.TnT1(2).UserType("07");
    Ticks(1);
    EXPECT_EQ(fallen, std::vector<Player>{Player::White});
}

TEST_F(FlagFallTest, FallsAgainInTheNextGame) {
    SetLimits("0.05", "15");
    c.CbAvvia.UserClick();
    Ticks(40);
    c.CbAvvia.UserClick();
    c.CbAvvia.UserClick();
    Ticks(40);
    EXPECT_EQ(fallen, (std::vector<Player>{Player::White, Player::White}));
}

TEST_F(FlagFallTest, LimitsOfZeroFallForBothAtTheFirstTick) {
    SetLimits("0", "0");
    c.CbAvvia.UserClick();
    Ticks(1);
    EXPECT_EQ(fallen, (std::vector<Player>{Player::White, Player::Black}));
    Ticks(20);
    EXPECT_EQ(fallen.size(), 2u);
}

TEST_F(FlagFallTest, NeverFallsWithoutACountdown) {
    SetLimits("0.05", "0.05");
    c.CkLimit.UserClick();
    c.CbAvvia.UserClick();
    Ticks(100);
    LeftRelease();
    Ticks(100);
    EXPECT_TRUE(fallen.empty());
}

}  // namespace
}  // namespace tavrolo
