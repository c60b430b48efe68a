// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The turn and the times as a screen reader is told them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readouts/readouts_in_words.h"
#include "support/clock_fixture.h"
#include "window/time_in_words.h"

namespace tavrolo::testing {
namespace {

using window::Player;
using window::Reckoning;

TEST(TimeInWords, ReadoutsAreSaidAsDurationsNotTimesOfDay) {
    const struct {
        const char* hours;
        const char* minutes;
        const char* seconds;
        const char* words;
    } cases[] = {
        {"00", "14", "52", "14 minutes 52 seconds"},
        {"00", "15", "00", "15 minutes"},
        {"00", "00", "06", "6 seconds"},
        {"01", "00", "00", "1 hour"},
        {"00", "01", "01", "1 minute 1 second"},
        {"02", "00", "30", "2 hours 30 seconds"},
        {"10", "10", "10", "10 hours 10 minutes 10 seconds"},
        {"00", "00", "00", "0 seconds"},
        // A hundred hours and more take more than two digits.
        {"123", "04", "05", "123 hours 4 minutes 5 seconds"},
        // A user may type into a readout: what is no count is said as it
        // stands, an emptied box not at all.
        {"ab", "00", "05", "ab hours 5 seconds"},
        {"", "07", "", "7 minutes"},
        {"", "", "", "0 seconds"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(window::DurationInWords(k.hours, k.minutes, k.seconds), k.words)
            << k.hours << ":" << k.minutes << ":" << k.seconds;
    }
}

TEST(TimeInWords, EachReckoningSaysWhatTheTimeCounts) {
    EXPECT_EQ(window::ReckonedInWords("3 minutes 4 seconds", Reckoning::Used),
              "3 minutes 4 seconds used");
    EXPECT_EQ(window::ReckonedInWords("15 minutes", Reckoning::Left), "15 minutes left");
    EXPECT_EQ(window::ReckonedInWords("6 seconds", Reckoning::OverTime), "6 seconds over time");
}

using ReadoutsInWordsTest = ClockFixture;

// Whole games: what the move area and a readout box say is what the
// readouts show, with what their colours tell.
TEST_F(ReadoutsInWordsTest, MoveAreaAndReadoutsSayTheTimesAsShown) {
    const char* const keys = " Left Shift or left mouse button ends the move.";
    // Countdown of 15 minutes each: White has used 8 seconds.
    c.CbAvvia.UserClick();
    TickAfter(0.1);
    TickAfter(8);
    ASSERT_EQ(Readout(Player::White), "00 14 52");
    EXPECT_EQ(readouts::MoveAreaSpoken(c).description,
              std::string("White: 14 minutes 52 seconds left. Black: 15 minutes left.") + keys);
    const toolkit::SpokenTexts box = c.TnT1(2).GetSpeaker()();
    EXPECT_EQ(box.name, "White: 14 minutes 52 seconds left");
    EXPECT_EQ(box.value, "14 minutes 52 seconds left");
    EXPECT_EQ(box.description, "White seconds");
    EXPECT_EQ(c.TnT2(0).GetSpeaker()().name, "Black: 15 minutes left");
    const toolkit::SpokenTexts backing = c.Picture2.GetSpeaker()();
    EXPECT_EQ(backing.name, "Black: 15 minutes left");
    EXPECT_EQ(backing.description, "Black readout");

    // End leaves the final times and their colours, and so their words.
    c.CbAvvia.UserClick();
    TickAfter(5);
    EXPECT_EQ(readouts::ReadoutInWords(c, Player::White), "14 minutes 52 seconds left");
}

TEST_F(ReadoutsInWordsTest, AFallenFlagIsSaidAsTimeOver) {
    // White has a tenth of a minute, 6 seconds, and uses 10.
    c.WLim.UserType("0.1");
    c.CbAvvia.UserClick();
    TickAfter(0.1);
    TickAfter(10);
    ASSERT_EQ(Readout(Player::White), "00 00 05");
    EXPECT_EQ(readouts::ReadoutInWords(c, Player::White), "5 seconds over time");
    EXPECT_EQ(c.TnT1(0).GetSpeaker()().name, "White: 5 seconds over time");
    EXPECT_TRUE(readouts::MoveAreaSpoken(c).description.starts_with(
        "White: 5 seconds over time. Black: 15 minutes left."));
}

TEST_F(ReadoutsInWordsTest, CountingUpSaysTheTimeUsed) {
    c.CkLimit.UserClick();
    c.CbAvvia.UserClick();
    TickAfter(0.1);
    TickAfter(184);
    LeftRelease();
    TickAfter(3661);
    ASSERT_EQ(Readout(Player::Black), "01 01 01");
    EXPECT_EQ(readouts::MoveAreaSpoken(c).name, "Move area: Black to move");
    EXPECT_TRUE(readouts::MoveAreaSpoken(c).description.starts_with(
        "White: 3 minutes 4 seconds used. Black: 1 hour 1 minute 1 second used."));
}

}  // namespace
}  // namespace tavrolo::testing
