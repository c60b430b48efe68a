// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.h"
#include "support/clock_fixture.h"
#include "window/texts.h"

namespace tavrolo::testing {
namespace {

using window::Player;

// Ticks land on multiples of 0.5 s from 10:00:00, which single precision
// holds exactly, so the figures below are exact.
class TickTest : public ClockFixture {
protected:
    // Call this only with no game on: the CbAvvia click that starts a game also ends a running
    // one.
    void StartGame(const char* whiteLimit, const char* blackLimit, bool countdown = true) {
        // A click toggles the box, so it is made only when the box is not yet as wanted.
        if ((c.CkLimit.Value() == 1) != countdown) {
            c.CkLimit.UserClick();
        }
        c.WLim.UserType(whiteLimit);
        c.BLim.UserType(blackLimit);
        c.CbAvvia.UserClick();
    }
    void StartCountUp() { StartGame("15", "15", false); }
    // Ticks every 0.5 s for `seconds`.
    void RunFor(double seconds) {
        // The step of 0.5 adds up exactly, so 61.5 seconds make 123 ticks.
        for (double t = 0; t < seconds; t += 0.5) {
            TickAfter(0.5);
        }
    }
};

TEST_F(TickTest, WithNoGameOnTheReadoutsKeepTheirDesignTexts) {
    Ticks(20);
    EXPECT_EQ(Readout(Player::White), "00 00 00");
    EXPECT_EQ(Readout(Player::Black), "00 00 00");
    EXPECT_EQ(form.Clock().State().TurnStart, static_cast<float>(kTen + 0.1));
}

// The first tick after the start only opens White's run and charges nothing, so the 61.5 s that
// follow are the whole of Used. The readout drops the half second.
TEST_F(TickTest, CountUpChargesOnlyThePlayerOnMove) {
    StartCountUp();
    TickAfter(0.5);  // White's first run starts here.
    EXPECT_EQ(Readout(Player::White), "00 00 00");
    RunFor(61.5);
    EXPECT_EQ(White().Used, 61.5f);
    EXPECT_EQ(Readout(Player::White), "00 01 01");
    EXPECT_EQ(Readout(Player::Black), "00 00 00");
    EXPECT_EQ(White().Rest, 0.0f);
}

struct RestCase {
    const char* name;
    const char* limitMinutes;
    // Seconds run after the tick that opens the turn, in multiples of 0.5.
    double used;
    float rest;
    const char* readout;
};

void PrintTo(const RestCase& r, std::ostream* os) { *os << r.name; }

class CountdownAroundZero : public TickTest, public ::testing::WithParamInterface<RestCase> {};

// Rest is the limit less the time used while that is above zero; from zero down, one more second
// is taken off. With a limit of 60 s, 59.5 used leaves 0.5 and shows 0, 60 used gives -1 and shows
// 1, and 60.5 used gives -1.5 and still shows 1. The readout drops both sign and fraction.
TEST_P(CountdownAroundZero, ShowsOvertimeUpwardsFromOneSecond) {
    const RestCase& r = GetParam();
    StartGame(r.limitMinutes, "15");
    TickAfter(0.5);
    RunFor(r.used);
    EXPECT_EQ(White().Rest, r.rest);
    EXPECT_EQ(Readout(Player::White), r.readout);
}

INSTANTIATE_TEST_SUITE_P(Table, CountdownAroundZero,
                         ::testing::Values(RestCase{"r61_5", "2", 58.5, 61.5f, "00 01 01"},
                                           RestCase{"r1", "1", 59, 1.0f, "00 00 01"},
                                           RestCase{"r0_5", "1", 59.5, 0.5f, "00 00 00"},
                                           RestCase{"r0", "1", 60, -1.0f, "00 00 01"},
                                           RestCase{"rMinus0_5", "1", 60.5, -1.5f, "00 00 01"},
                                           RestCase{"rMinus1", "1", 61, -2.0f, "00 00 02"},
                                           RestCase{"rMinus3725", "1", 3785, -3726.0f, "01 02 06"}),
                         ByCaseName());

// With a limit of 0 the first tick already finds nothing left, so Rest goes straight to -1.
TEST_F(TickTest, ZeroLimitsStartThePlayerOnMoveInOvertime) {
    StartGame("0", "0");
    TickAfter(0.5);
    EXPECT_EQ(White().Rest, -1.0f);
    EXPECT_EQ(Readout(Player::White), "00 00 01");
}

// 6000 minutes are 360000 s, or 100 hours. 35000000 minutes are 2100000000 s, which single
// precision holds exactly, so the minutes and seconds come out right too.
TEST_F(TickTest, HoursAreNotReducedAndHugeFiguresShowInFull) {
    StartGame("6000", "35000000");
    TickAfter(0.5);
    EXPECT_EQ(Readout(Player::White), "100 00 00");
    // 2.1e9 s: beyond what a 32-bit count of seconds comfortably holds.
    EXPECT_EQ(Readout(Player::Black), "583333 20 00");
}

// The click itself banks nothing. The next tick, 0.5 s later, closes the segment at 10.5 s, and
// the other 59 paused ticks add nothing.
TEST_F(TickTest, PauseBanksTheSegmentUpToTheFirstPausedTick) {
    StartCountUp();
    TickAfter(0.5);
    RunFor(10);
    c.CbSospendi.UserClick();  // Pause
    RunFor(30);
    EXPECT_EQ(White().Bank, 10.5f);
    EXPECT_EQ(Readout(Player::White), "00 00 10");
    // Zero means that no segment is open while the game is paused.
    EXPECT_EQ(form.Clock().State().TurnStart, 0.0f);
    c.CbSospendi.UserClick();  // Continue
    // The first tick after Continue only opens a new segment, so Used stays at the banked 10.5
    // until the ticks after it.
    TickAfter(0.5);
    EXPECT_EQ(White().Used, 10.5f);
    RunFor(5);
    EXPECT_EQ(White().Used, 15.5f);
}

// Ending a game leaves the same player on move for the next, here Black, but the new game starts
// both accounts afresh.
TEST_F(TickTest, SecondGameShowsTheWaitingPlayerAtZeroOrHisFullLimit) {
    StartCountUp();
    TickAfter(0.5);
    LeftRelease();
    RunFor(20);
    c.CbAvvia.UserClick();  // End, Black on move
    StartGame("15", "10");
    TickAfter(0.5);
    EXPECT_EQ(Readout(Player::White), "00 15 00");
    EXPECT_EQ(Readout(Player::Black), "00 10 00");
    // This ends the second game; without it, the click inside StartCountUp would end that game and
    // start none.
    c.CbAvvia.UserClick();
    StartCountUp();
    TickAfter(0.5);
    RunFor(3);
    EXPECT_EQ(Readout(Player::White), "00 00 00");
    EXPECT_EQ(Readout(Player::Black), "00 00 03");
}

}  // namespace
}  // namespace tavrolo::testing
