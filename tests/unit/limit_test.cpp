// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "clock/limit_check.h"
#include "support/case_name.h"
#include "support/clock_fixture.h"
#include "support/game_state.h"

namespace tavrolo::testing {
namespace {

using window::Player;

// Types texts into the two limit boxes, clicks Start or End and checks the stored limit in seconds
// or the refusal. One table holds texts that are accepted, the other texts whose limit cannot be
// timed, where the form must stay as it was apart from a message and the focus. The tests after
// them cover the way out of a refusal and the two situations in which no refusal may come,
// counting up and End. This string of 400 sevens is a number beyond the range of double.
const std::string kDigits400(400, '7');

struct LimitCase {
    const char* name;
    std::string text;
    // The minutes read from the text times 60, as stored in single precision.
    float seconds;
};

void PrintTo(const LimitCase& l, std::ostream* os) { *os << l.name; }

class LimitText : public ClockFixture, public ::testing::WithParamInterface<LimitCase> {};

// Both boxes carry the text, so Start and End read each the same way.
TEST_P(LimitText, IsTheMinutesAtTheStartOfTheText) {
    const LimitCase& l = GetParam();
    c.WLim.UserType(l.text);
    c.BLim.UserType(l.text);
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Running);
    EXPECT_EQ(White().Limit, l.seconds);
    EXPECT_EQ(Black().Limit, l.seconds);
    // This click ends the game and reads the boxes again, so the same text must give the same
    // limit without a message.
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Stopped);
    EXPECT_EQ(White().Limit, l.seconds);
    EXPECT_TRUE(c.CTimers.MessagesShown().empty());
}

// Reading stops at the first character that does not fit: "1,5" gives 1 minute or 60 s, "1.5.5"
// gives 1.5 or 90 s, and "1e9" gives 1 or 60 s. Text with no number at its start counts as 0, and
// negative minutes are accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, LimitText,
    ::testing::Values(LimitCase{"Design", "15", 900}, LimitCase{"LeadingBlank", " 15", 900},
                      LimitCase{"LeadingTab", "\t15", 900}, LimitCase{"Fraction", "1.5", 90},
                      LimitCase{"Negative", "-5", -300}, LimitCase{"Plus", "+2", 120},
                      LimitCase{"FollowedByAWord", "15 min", 900}, LimitCase{"Comma", "1,5", 60},
                      LimitCase{"SecondPoint", "1.5.5", 90}, LimitCase{"PointFirst", ".5", 30},
                      LimitCase{"Empty", "", 0}, LimitCase{"Letters", "abc", 0},
                      LimitCase{"SignOnly", "-", 0}, LimitCase{"BlankAfterSign", "- 5", 0},
                      LimitCase{"NoExponent", "1e9", 60}, LimitCase{"Zero", "0", 0},
                      // Single precision rounds 2147483580 s down to 2^31 - 128.
                      LimitCase{"LargestTimed", "35791393", 2147483520.0f},
                      LimitCase{"LargestTimedNegative", "-35791393", -2147483520.0f},
                      LimitCase{"LongRunOfZeros", std::string(400, '0') + "15", 900},
                      LimitCase{"VanishinglySmall", "0." + std::string(400, '0') + "1", 0}),
    ByCaseName());

struct RefusalCase {
    const char* name;
    std::string white;
    std::string black;
    // The player named in the message, whose box gets the focus.
    Player refused;
};

void PrintTo(const RefusalCase& r, std::ostream* os) { *os << r.name; }

class UntimeableLimit : public ClockFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // A game played and ended first, so that a refusal has limits, readouts
    // and colours to leave alone.
    UntimeableLimit() {
        c.CbAvvia.UserClick();
        // Forty half-second ticks put 20 s on White's account, so his readout differs from both
        // zero and the full limit.
        for (int i = 0; i < 40; ++i) {
            TickAfter(0.5);
        }
        c.CbAvvia.UserClick();
    }
};

TEST_P(UntimeableLimit, IsRefusedAtStartAndTheClockStaysStopped) {
    const RefusalCase& r = GetParam();
    c.WLim.UserType(r.white);
    c.BLim.UserType(r.black);
    // Taken after typing, so the new texts are in both snapshots and only the effects of the click
    // could make them differ.
    const std::vector<std::string> before = Snapshot(form);

    c.CbAvvia.UserClick();

    EXPECT_EQ(Snapshot(form), before);
    ExpectState(form, GameState::Stopped);
    const std::string name = r.refused == Player::White ? "White" : "Black";
    EXPECT_EQ(
        c.CTimers.MessagesShown(),
        std::vector<std::string>{name + "'s time limit cannot be timed. Enter a number of minutes "
                                        "from -35791393 to 35791393."});
    const toolkit::TextBox& box = c.LimitBox(r.refused);
    // Compares addresses: the focus must be on this very box, with its whole text selected so that
    // typing replaces it.
    EXPECT_EQ(c.CTimers.FocusedControl(), &box);
    EXPECT_EQ(box.SelectionStart(), 0);
    EXPECT_EQ(box.SelectionLength(), static_cast<int>(box.Text().size()));

    // The ticks go on as with no game on.
    TickAfter(0.5);
    EXPECT_EQ(Snapshot(form), before);
}

// The cases fail at different stages. BeyondSingle is 10^37 minutes, which single precision can
// hold, but times 60 it is 6 × 10^38 and cannot. WhiteFirst has two bad texts and expects one
// message, for White.
INSTANTIATE_TEST_SUITE_P(
    Table, UntimeableLimit,
    ::testing::Values(RefusalCase{"Huge", "99999999999", "15", Player::White},
                      RefusalCase{"HugeNegative", "-99999999999", "15", Player::White},
                      RefusalCase{"BeyondDouble", kDigits400, "15", Player::White},
                      RefusalCase{"BeyondSingle", "1" + std::string(37, '0'), "15", Player::White},
                      // 2147483640 s, stored in single precision, is 2^31 itself.
                      RefusalCase{"RoundsToTheEdge", "35791394", "15", Player::White},
                      RefusalCase{"RoundsToTheEdgeNegative", "-35791394 min", "15", Player::White},
                      RefusalCase{"BlackOnly", "15", "99999999999", Player::Black},
                      RefusalCase{"BlackOnlyBeyondDouble", "15", "-" + kDigits400, Player::Black},
                      RefusalCase{"WhiteFirst", "99999999999", kDigits400, Player::White}),
    ByCaseName());

class LimitCheck : public ClockFixture {};

// A refusal leaves nothing behind that blocks the next Start. The count of one message is that of
// the first click, so the second added none.
TEST_F(LimitCheck, ACorrectedBoxStartsTheGame) {
    c.WLim.UserType("99999999999");
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Stopped);
    c.WLim.UserType("35791393");
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Running);
    EXPECT_EQ(White().Limit, 2147483520.0f);
    EXPECT_EQ(c.CTimers.MessagesShown().size(), 1u);
}

// Both texts would be refused in a countdown. Here the game starts and the limits are 0, which
// shows that the texts were not used.
TEST_F(LimitCheck, CountingUpNeverReadsTheLimits) {
    c.CkLimit.UserClick();
    // The boxes are closed while the countdown is unticked; only a program
    // could write them now.
    c.WLim.SetText(kDigits400);
    c.BLim.SetText("-99999999999");
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Running);
    EXPECT_EQ(White().Limit, 0.0f);
    EXPECT_EQ(Black().Limit, 0.0f);
    EXPECT_TRUE(c.CTimers.MessagesShown().empty());
}

// End reads the new text without the check made at Start, so White's stored limit is one that
// CanBeTimed rejects, while Black's unchanged box still gives 900 s. A refusal here would leave
// the game running.
TEST_F(LimitCheck, EndNeverRefuses) {
    c.CbAvvia.UserClick();
    TickAfter(0.5);
    c.WLim.SetText(kDigits400);
    c.CbAvvia.UserClick();
    ExpectState(form, GameState::Stopped);
    EXPECT_TRUE(c.CTimers.MessagesShown().empty());
    EXPECT_FALSE(clock::CanBeTimed(White().Limit));
    EXPECT_EQ(Black().Limit, 900.0f);
}

}  // namespace
}  // namespace tavrolo::testing
