// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played to a time control on the fake time of day: the limit boxes
// it opens with, increments, stages, the delay, pauses, the flag, count-up
// and time odds, each exact to the single-precision figure.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/limit_check.h"
#include "clock/time_control_reading.h"
#include "support/case_name.h"
#include "support/clock_fixture.h"
#include "support/game_state.h"
#include "window/on_move.h"

namespace tavrolo::testing {
namespace {

using window::Player;

// A move's time: 1/8 s steps keep every reading exact in single precision.
constexpr double kEighth = 0.125;

clock::TimeControl Control(std::optional<std::string_view> written,
                           std::optional<std::string_view> delay = {}) {
    const clock::TimeControlReading read = clock::ReadTimeControl(written, delay);
    EXPECT_EQ(read.fault, "");
    return read.control;
}

class TimeControlGame : public ClockFixture {
protected:
    void Take(std::optional<std::string_view> written, std::optional<std::string_view> delay = {}) {
        ASSERT_TRUE(form.TakeTimeControl(Control(written, delay)));
    }
    void Start() {
        c.CbAvvia.UserClick();
        TickAfter(0);  // White's first run
    }
    Player OnMove() { return window::PlayerOnMove(c.AreaMossa); }
    // The player on move releases his own button, and the next tick reads it
    // at the same moment.
    void HandOver() {
        Release(OnMove() == Player::White ? 1 : 2);
        TickAfter(0);
    }
    // The player on move thinks `seconds` and moves.
    void Move(double seconds) {
        TickAfter(seconds);
        HandOver();
    }
    const clock::PlayerAccount& Account(Player p) const { return form.Variables().Account(p); }
    std::string Description() { return c.AreaMossa.GetSpeaker()().description; }
};

struct FirstPeriod {
    const char* name;
    std::string_view written;
    std::string_view box;
};

class BoxesOpenWith : public ::testing::TestWithParam<FirstPeriod> {};

// Everything else of the design state stays as designed.
TEST_P(BoxesOpenWith, TheFirstPeriodInMinutes) {
    toolkit::FakeTimeOfDay time(36000);
    CTimers designed(time);
    designed.Initialize();
    CTimers form(time);
    form.Initialize();
    ASSERT_TRUE(form.TakeTimeControl(Control(GetParam().written)));
    window::CTimersControls& c = form.Controls();
    EXPECT_EQ(c.WLim.Text(), GetParam().box);
    EXPECT_EQ(c.BLim.Text(), GetParam().box);
    c.WLim.SetText(designed.Controls().WLim.Text());
    c.BLim.SetText(designed.Controls().BLim.Text());
    EXPECT_EQ(Snapshot(form), Snapshot(designed));
}

INSTANTIATE_TEST_SUITE_P(Controls, BoxesOpenWith,
                         ::testing::Values(FirstPeriod{"blitz", "180+2", "3"},
                                           FirstPeriod{"half_minutes", "90", "1.5"},
                                           FirstPeriod{"classical", "40/5400+30:1800+30", "90"},
                                           FirstPeriod{"no_time_but_an_increment", "0+1", "0"},
                                           FirstPeriod{"a_third_of_a_minute", "20", "0.33333333"},
                                           FirstPeriod{"the_longest", "16777216", "279620.27"}),
                         ByCaseName());

TEST(MinutesText, ReadsBackAsEveryWholeSecondExactly) {
    // Every whole second to 2^24 was checked once; here every second of the
    // first ten hours and a sample above.
    for (int seconds = 0; seconds <= 36000; ++seconds) {
        const auto exact = static_cast<float>(seconds);
        ASSERT_EQ(clock::LimitSeconds(clock::MinutesText(exact)), exact) << seconds;
    }
    for (int seconds = 36001; seconds <= clock::kLargestControlSeconds; seconds += 9973) {
        const auto exact = static_cast<float>(seconds);
        ASSERT_EQ(clock::LimitSeconds(clock::MinutesText(exact)), exact) << seconds;
    }
}

TEST_F(TimeControlGame, ADelayAloneOpensWithTheDesignsLimit) {
    Take("180");
    ASSERT_EQ(c.WLim.Text(), "3");
    Take({}, "5");
    EXPECT_EQ(c.WLim.Text(), "15");
    EXPECT_EQ(c.BLim.Text(), "15");
    EXPECT_TRUE(form.Variables().Control.periods.empty());
    EXPECT_EQ(form.Variables().Control.delay, 5);
}

TEST_F(TimeControlGame, FischerIncrementFromTheFirstMoveOfEachPlayer) {
    Take("180+2");
    Start();
    Move(5);  // White
    EXPECT_EQ(Account(Player::White).Limit, 182);
    EXPECT_EQ(Account(Player::White).Rest, 177);
    EXPECT_EQ(Readout(Player::White), "00 02 57");
    EXPECT_EQ(Account(Player::Black).Limit, 180);
    Move(12.5);  // Black
    EXPECT_EQ(Account(Player::Black).Limit, 182);
    EXPECT_EQ(Account(Player::Black).Rest, 169.5f);
    EXPECT_EQ(Readout(Player::Black), "00 02 49");
    for (int move = 0; move < 20; ++move) {
        Move(3 * kEighth);
    }
    EXPECT_EQ(Account(Player::White).Limit, 180 + 11 * 2);
    EXPECT_EQ(Account(Player::Black).Limit, 180 + 11 * 2);
    EXPECT_EQ(Account(Player::White).Rest, 202 - 5 - 10 * 3 * kEighth);
}

TEST_F(TimeControlGame, TheNextPeriodsTimeComesWithTheLastMoveOfAPeriod) {
    Take("40/5400+30:1800+30");
    Start();
    for (int move = 1; move <= 39; ++move) {
        Move(kEighth);  // White
        Move(kEighth);  // Black
    }
    EXPECT_EQ(Account(Player::White).Limit, 5400 + 39 * 30);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), 1);
    Move(kEighth);  // White's 40th
    EXPECT_EQ(Account(Player::White).Limit, 5400 + 40 * 30 + 1800);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), std::nullopt) << "sudden death";
    EXPECT_EQ(Account(Player::Black).Limit, 5400 + 39 * 30);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::Black), 1);
    Move(kEighth);  // Black's 40th
    Move(kEighth);  // White's 41st: the second period's increment
    EXPECT_EQ(Account(Player::White).Limit, 5400 + 41 * 30 + 1800);
    EXPECT_EQ(Account(Player::Black).Limit, 5400 + 40 * 30 + 1800);
}

TEST_F(TimeControlGame, TheLastPeriodOfMovesBeginsAgainEachTimeItIsDone) {
    Take("2/60+1:3/30+2");
    Start();
    // White's limit after each of his moves: his second ends the first
    // period, his fifth, eighth and eleventh each a round of the last.
    const float expected[] = {61, 92, 94, 96, 128, 130, 132, 164, 166, 168, 200};
    const std::optional<std::int32_t> movesLeft[] = {1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3};
    for (std::size_t move = 0; move < std::size(expected); ++move) {
        Move(kEighth);
        EXPECT_EQ(Account(Player::White).Limit, expected[move]) << "move " << move + 1;
        EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), movesLeft[move]);
        Move(kEighth);
    }
}

TEST_F(TimeControlGame, TheMoveAreaTellsTheMovesToTheTimeControl) {
    Take("40/5400+30:1800+30");
    Start();
    EXPECT_EQ(Description(),
              "White: 1 hour 30 minutes left, 40 moves to the time control. Black: 1 hour 30 "
              "minutes left, 40 moves to the time control. Left Shift or left mouse button ends "
              "the move.");
    for (int move = 1; move <= 39; ++move) {
        Move(kEighth);
        Move(kEighth);
    }
    Move(kEighth);  // White's 40th: sudden death from here
    EXPECT_EQ(Description(),
              "White: 2 hours 19 minutes 55 seconds left. Black: 1 hour 49 minutes 25 seconds "
              "left, 1 move "
              "to the time control. Right Shift or right mouse button ends the move.");
}

// F5 tells both times as the move area does, moves to the time control
// included, but the player on move first.
TEST_F(TimeControlGame, TheTimesKeyTellsTheMovesToTheTimeControlToo) {
    Take("40/5400+30:1800+30");
    Start();
    Move(kEighth);
    std::vector<std::string> heard;
    c.CTimers.OnAnnouncement([&heard](const std::string& text) { heard.push_back(text); });
    c.CTimers.UserKeyPress(toolkit::Key::F5, false);
    c.CTimers.UserKeyRelease(toolkit::Key::F5, false);
    EXPECT_EQ(heard, std::vector<std::string>{
                         "Black: 1 hour 30 minutes left, 40 moves to the time control. White: 1 "
                         "hour 30 minutes 29 seconds left, 39 moves to the time control."});
}

TEST_F(TimeControlGame, TheMovesLeftAreSaidWithTheTimeAsTheReadoutShowsIt) {
    Take("40/1200");
    Start();
    for (int move = 1; move <= 35; ++move) {
        Move(kEighth);
        Move(kEighth);
    }
    // 1200 s less 35 moves' 4.375 s less this turn's 472.625 s: 12:03.
    TickAfter(472.625);
    ASSERT_EQ(Readout(Player::White), "00 12 03");
    EXPECT_TRUE(
        Description().starts_with("White: 12 minutes 3 seconds left, 5 moves to the "
                                  "time control. Black: "))
        << Description();
}

TEST_F(TimeControlGame, ADelayStandsBeforeTheClockCountsDownAndIsNotKept) {
    Take("60", "5");
    Start();
    TickAfter(3);
    EXPECT_EQ(Account(Player::White).Rest, 60) << "within the delay";
    EXPECT_EQ(Readout(Player::White), "00 01 00");
    HandOver();
    EXPECT_EQ(Account(Player::White).Rest, 60) << "a delay not used is not kept";
    Move(7);  // Black: 2 s past his delay
    EXPECT_EQ(Account(Player::Black).Rest, 58);
    TickAfter(5);
    EXPECT_EQ(Account(Player::White).Rest, 60) << "each turn has its own delay";
    TickAfter(2.5);
    EXPECT_EQ(Account(Player::White).Rest, 57.5f);
    EXPECT_EQ(Readout(Player::White), "00 00 57");
    EXPECT_EQ(Account(Player::White).Limit, 60) << "the delay adds nothing to the limit";
}

TEST_F(TimeControlGame, APauseKeepsWhatIsLeftOfTheDelay) {
    Take("60", "5");
    Start();
    TickAfter(2);
    c.CbSospendi.UserClick();  // Pause
    TickAfter(0);
    TickAfter(30);
    c.CbSospendi.UserClick();  // Continue
    TickAfter(0);
    TickAfter(2.5);
    EXPECT_EQ(Account(Player::White).Rest, 60) << "4.5 s of the turn, within the delay";
    TickAfter(1.5);
    EXPECT_EQ(Account(Player::White).Rest, 59) << "the delay's last 0.5 s, then 1 s";
}

TEST_F(TimeControlGame, DelayAndIncrementTogether) {
    Take("60+2", "1");
    Start();
    for (int move = 1; move <= 6; ++move) {
        Move(0.5);  // each move within the delay: 2 s gained a move
    }
    EXPECT_EQ(Account(Player::White).Rest, 66);
    EXPECT_EQ(Account(Player::Black).Rest, 66);
    Move(4);  // White: 3 s past his delay, 2 s back
    EXPECT_EQ(Account(Player::White).Rest, 65);
}

TEST_F(TimeControlGame, NothingIsAddedOnceTheFlagHasFallen) {
    Take("10+5", "3");
    Start();
    TickAfter(14);
    EXPECT_EQ(Account(Player::White).Rest, -2) << "1 s over time, counted from one second";
    HandOver();
    EXPECT_EQ(Account(Player::White).Limit, 10);
    Move(1);  // Black
    TickAfter(1);
    EXPECT_EQ(Account(Player::White).Rest, -3) << "no delay stands once the flag is down";
    HandOver();
    EXPECT_EQ(Account(Player::White).Limit, 10);
    EXPECT_EQ(Account(Player::Black).Limit, 15);
}

// A move made between two ticks, the last of which still showed time left:
// the increment comes only while time is left at the release.
struct FlagEdge {
    const char* name;
    double releasedAfter;
    float limit;
    float rest;
};

class MoveAtTheFlag : public TimeControlGame, public ::testing::WithParamInterface<FlagEdge> {};

TEST_P(MoveAtTheFlag, EarnsItsIncrementOnlyWithTimeLeft) {
    Take("10+5");
    Start();
    TickAfter(9.875);
    ASSERT_GT(Account(Player::White).Rest, 0) << "still green";
    time.Advance(GetParam().releasedAfter - 9.875);
    Release(1);
    TickAfter(0);
    EXPECT_EQ(Account(Player::White).Limit, GetParam().limit);
    EXPECT_EQ(Account(Player::White).Rest, GetParam().rest);
    EXPECT_EQ(c.TnT1(2).BackColor(),
              GetParam().rest > 0 ? toolkit::colors::kGreen : toolkit::colors::kRed);
}

INSTANTIATE_TEST_SUITE_P(Releases, MoveAtTheFlag,
                         ::testing::Values(FlagEdge{"just_in_time", 9.9375, 15, 5.0625f},
                                           FlagEdge{"as_the_time_runs_out", 10, 10, -1},
                                           FlagEdge{"since_the_time_ran_out", 10.125, 10, -1.125f}),
                         ByCaseName());

TEST_F(TimeControlGame, AHandOverWhilePausedOrStoppedIsNoMove) {
    Take("2/60+1:300");
    HandOver();  // stopped: Black to move
    HandOver();  // and back
    Start();
    c.CbSospendi.UserClick();  // Pause
    TickAfter(0);
    HandOver();                // paused: to Black
    c.CbSospendi.UserClick();  // Continue
    TickAfter(0);
    EXPECT_EQ(Account(Player::White).Limit, 60);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), 2);
    Move(1);  // Black's first move
    EXPECT_EQ(Account(Player::Black).Limit, 61);
    Move(1);  // White's
    Move(1);  // Black's second: the end of his period
    EXPECT_EQ(Account(Player::White).Limit, 61);
    EXPECT_EQ(Account(Player::Black).Limit, 362);
}

TEST_F(TimeControlGame, AHandOverJustBeforeThePausedTickIsAMove) {
    Take("180+2");
    Start();
    TickAfter(1);
    time.Advance(0.0625);
    Release(1);                // while the clock runs
    c.CbSospendi.UserClick();  // Pause, at the next tick
    TickAfter(0.0625);
    EXPECT_EQ(Account(Player::White).Limit, 182);
}

TEST_F(TimeControlGame, CountingUpTheTimeControlPlaysNoPart) {
    Take("40/5400+30:1800+30", "5");
    c.CkLimit.UserClick();
    Start();
    for (int move = 0; move < 90; ++move) {
        Move(kEighth);
    }
    EXPECT_EQ(Account(Player::White).Limit, 0);
    EXPECT_EQ(Account(Player::White).Rest, 0);
    EXPECT_EQ(Account(Player::White).Used, 45 * kEighth);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), std::nullopt);
    EXPECT_EQ(Description().find("time control"), std::string::npos);
}

TEST_F(TimeControlGame, EachPlayerMayGiveHimselfAnotherFirstPeriod) {
    Take("40/5400+30:1800+30");
    c.WLim.UserType("60");
    c.BLim.UserType("0.5");
    Start();
    EXPECT_EQ(Account(Player::White).Limit, 3600);
    EXPECT_EQ(Account(Player::Black).Limit, 30);
    for (int move = 0; move < 40; ++move) {
        Move(kEighth);
        Move(kEighth);
    }
    EXPECT_EQ(Account(Player::White).Limit, 3600 + 40 * 30 + 1800);
    EXPECT_EQ(Account(Player::Black).Limit, 30 + 40 * 30 + 1800);
}

TEST_F(TimeControlGame, ASecondGameStartsFromTheFirstPeriodAgain) {
    Take("2/60+1:300");
    Start();
    Move(1);
    Move(1);
    Move(1);  // White's second: his period is done
    ASSERT_EQ(Account(Player::White).Limit, 362);
    c.CbAvvia.UserClick();  // End
    c.CbAvvia.UserClick();  // Start, Black on move
    TickAfter(0);
    EXPECT_EQ(Account(Player::White).Limit, 60);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::White), 2);
    EXPECT_EQ(form.Clock().MovesToTimeControl(Player::Black), 2);
}

TEST_F(TimeControlGame, IsTakenBetweenGamesOnly) {
    Take("180+2");
    c.CkLimit.UserClick();  // counting up
    ASSERT_TRUE(form.TakeTimeControl(Control("300")));
    EXPECT_EQ(c.CkLimit.Value(), 1) << "a time control counts down";
    EXPECT_TRUE(c.WLim.Enabled());
    EXPECT_EQ(c.WLim.Text(), "5");
    Start();
    const std::vector<std::string> running = Snapshot(form);
    EXPECT_FALSE(form.TakeTimeControl(Control("600")));
    EXPECT_EQ(Snapshot(form), running);
    c.CbSospendi.UserClick();
    TickAfter(1);
    const std::vector<std::string> paused = Snapshot(form);
    EXPECT_FALSE(form.TakeTimeControl(Control("600")));
    EXPECT_EQ(Snapshot(form), paused);
    c.CbSospendi.UserClick();
    c.CbAvvia.UserClick();  // End
    EXPECT_TRUE(form.TakeTimeControl(Control("600")));
    EXPECT_EQ(c.BLim.Text(), "10");
    ExpectState(form, GameState::Stopped);
}

// The same game on two clocks, one with a time control and one with none:
// every stretch goes to the same player, to the bit.
TEST(TimeControlStretches, GoToTheirPlayersExactlyAsWithoutOne) {
    toolkit::FakeTimeOfDay time(36000);
    CTimers plain(time);
    CTimers timed(time);
    for (CTimers* form : {&plain, &timed}) {
        form->Initialize();
    }
    ASSERT_TRUE(timed.TakeTimeControl(Control("3/60+7:2/30", "1")));
    // What is typed into both boxes of one clock goes into the other's.
    for (CTimers* form : {&plain, &timed}) {
        form->Controls().WLim.UserType("1");
        form->Controls().BLim.UserType("1");
        form->Controls().CbAvvia.UserClick();
    }
    const auto both = [&](const std::function<void(window::CTimersControls&)>& act) {
        act(plain.Controls());
        act(timed.Controls());
        for (Player p : window::kPlayers) {
            const clock::PlayerAccount& a = plain.Variables().Account(p);
            const clock::PlayerAccount& b = timed.Variables().Account(p);
            ASSERT_EQ(a.First, b.First);
            ASSERT_EQ(a.Bank, b.Bank);
            ASSERT_EQ(a.Used, b.Used);
        }
    };
    // Moves of every length, ticks between and within them, and pauses.
    double step = 0.01;
    for (int event = 0; event < 400; ++event) {
        step = step * 1.37 + 0.003;
        if (step > 2) {
            step -= 2;
        }
        time.Advance(step);
        if (event % 3 == 1) {
            both([](window::CTimersControls& c) {
                c.AreaMossa.UserMouseUp(window::PlayerOnMove(c.AreaMossa) == Player::White ? 1 : 2,
                                        0, 0, 0);
            });
        } else if (event % 37 == 5) {
            both([](window::CTimersControls& c) { c.CbSospendi.UserClick(); });
        } else {
            both([](window::CTimersControls& c) { c.CTime.Fire(); });
        }
    }
    EXPECT_GT(timed.Variables().W.Limit, 100);
}

}  // namespace
}  // namespace tavrolo::testing
