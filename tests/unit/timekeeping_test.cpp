// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Midnights, long uptimes and hand-overs: the accounts against the real time
// each player had the move.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/clock_fixture.h"
#include "window/on_move.h"

namespace tavrolo::testing {
namespace {

using window::Player;

using toolkit::kSecondsPerDay;
constexpr double kTolerance = 0.010;

// Drives a game in which every command is given at the instant of a tick
// and followed by a tick at that same instant, so that each player's account
// must equal, to the precision of a timestamp, the real time he had the move
// while the clock ran. Checks both accounts after every running tick.
class Timekeeping : public ClockFixture {
protected:
    void SetTimeOfDay(double seconds) {
        time.Set(seconds);
        c.CTime.Fire();
    }
    void Start() {
        c.CbAvvia.UserClick();
        NewGame();
        TickAfter(0);
    }
    // The accounts expected from now on are those of a new game.
    void NewGame() { expected_[0] = expected_[1] = 0; }
    void End() { c.CbAvvia.UserClick(); }
    void Pause() {
        c.CbSospendi.UserClick();
        TickAfter(0);
    }
    void Continue() {
        c.CbSospendi.UserClick();
        TickAfter(0);
    }
    // The player on move releases his button now.
    void HandOver() {
        if (OnMove() == Player::White) {
            LeftRelease();
        } else {
            RightRelease();
        }
    }
    // Ticks every `step` seconds for `seconds`. The default step, like
    // every time of day in these tests, is a multiple of 1/128 s, which
    // single precision holds exactly up to a day.
    void Play(double seconds, double step = 0.125) {
        for (double done = 0; done < seconds - 1e-9;) {
            const double dt = std::min(step, seconds - done);
            const bool running = form.Variables().Running;
            const Player mover = OnMove();
            TickAfter(dt);
            done += dt;
            if (!running) {
                continue;
            }
            expected_[window::PlayerIndex(mover)] += dt;
            ASSERT_NEAR(White().Used, expected_[0], kTolerance) << "after " << done << " s";
            ASSERT_NEAR(Black().Used, expected_[1], kTolerance) << "after " << done << " s";
        }
    }
    Player OnMove() { return window::PlayerOnMove(c.AreaMossa); }
    double Expected(Player p) const { return expected_[window::PlayerIndex(p)]; }

private:
    double expected_[2] = {0, 0};
};

TEST_F(Timekeeping, AGameAcrossMidnightGoesOnWithoutAJump) {
    SetTimeOfDay(kSecondsPerDay - 300);
    Start();
    Play(100);
    HandOver();  // a few minutes before midnight
    Play(100);
    HandOver();
    Play(200);  // White's segment runs across midnight
    EXPECT_EQ(form.Clock().State().Days, 1);
    HandOver();
    Play(50);
    EXPECT_NEAR(White().Used, 300, kTolerance);
    EXPECT_NEAR(Black().Used, 150, kTolerance);
}

TEST_F(Timekeeping, TicksThatReadTheSameTimeOfDayCountNoMidnight) {
    Start();
    Play(5);
    HandOver();
    TickAfter(0);
    TickAfter(0);
    EXPECT_EQ(form.Clock().State().Days, 0);
    Play(5);
    EXPECT_NEAR(Black().Used, 5, kTolerance);
}

// An adjourned game: played late at night and on three following days,
// paused overnight, with a segment and a pause each across a midnight.
TEST_F(Timekeeping, AGameAcrossThreeMidnightsWithPausesOverMidnight) {
    SetTimeOfDay(kSecondsPerDay - 600);
    Start();
    Play(300);
    HandOver();
    Play(600, 1);  // across the first midnight
    HandOver();
    Play(60);
    for (int night = 0; night < 2; ++night) {
        Pause();
        Play(kSecondsPerDay - 60, 600);  // overnight, across a midnight
        Continue();
        Play(120);
        HandOver();
        Play(120);
    }
    EXPECT_EQ(form.Clock().State().Days, 3);
    EXPECT_NEAR(White().Used + Black().Used, 300 + 600 + 60 + 2 * 240, kTolerance);
}

TEST_F(Timekeeping, AMidnightDuringAPauseChargesNobodyADay) {
    SetTimeOfDay(kSecondsPerDay - 90);
    Start();
    Play(30);
    HandOver();  // a minute before midnight
    Play(30);
    Pause();
    Play(120, 1);
    Continue();
    Play(30);
    EXPECT_EQ(Black().Used, 60.0f);
    EXPECT_EQ(Readout(Player::Black), "00 14 00");  // countdown of 15 minutes
}

TEST_F(Timekeeping, AMidnightBeforeAnyHandOverIsCounted) {
    SetTimeOfDay(kSecondsPerDay - 10);
    Start();
    Play(20);  // no hand-over since start-up: LastMove is still 0
    EXPECT_EQ(form.Variables().LastMove, 0.0f);
    EXPECT_EQ(form.Clock().State().Days, 1);
    EXPECT_NEAR(White().Used, 20, kTolerance);
}

// Four hundred days without a restart, a game every evening that runs
// across midnight, every other one paused across it: every segment is
// charged to 10 ms, however many days the program has counted.
TEST_F(Timekeeping, FourHundredDaysOfUptimeKeepSegmentsExact) {
    std::mt19937 random(400);
    std::uniform_int_distribution<int> moveLength(40, 5000);  // in 1/128 s
    for (int day = 0; day < 400; ++day) {
        SetTimeOfDay(kSecondsPerDay - 120 - 7 * (day % 11));
        Start();
        for (int move = 0; move < 8; ++move) {
            Play(moveLength(random) / 128.0, 0.5);
            if (move == 3 && day % 2 == 1) {
                Pause();
                Play(200, 7);
                Continue();
            }
            const Player mover = OnMove();
            const double usedBefore = form.Variables().Account(mover).Used;
            HandOver();
            Play(0.5);
            ASSERT_NEAR(form.Variables().Account(mover).Bank - usedBefore, 0, kTolerance)
                << "day " << day << " move " << move;
        }
        ASSERT_NEAR(White().Used, Expected(Player::White), kTolerance) << "day " << day;
        ASSERT_NEAR(Black().Used, Expected(Player::Black), kTolerance) << "day " << day;
        End();
        Play(kSecondsPerDay / 2, 3600);
    }
    EXPECT_EQ(form.Clock().State().Days, 400);
}

// Ticks every 1/8 s and releases 10/256 s after a tick: every time of day
// here is exact in single precision, so the accounts must be exact too.
TEST_F(ClockFixture, ASixtyMoveGameChargesEachPlayerHisRealMoveTimes) {
    c.CkLimit.UserClick();  // count up
    c.CbAvvia.UserClick();
    time.Advance(0.125);
    c.CTime.Fire();  // White's clock starts here
    double moveStart = time.SecondsSinceMidnight();
    double real[2] = {0, 0};
    std::mt19937 random(60);
    std::uniform_int_distribution<int> ticksPerMove(3, 400);
    for (int move = 0; move < 60; ++move) {
        for (int i = ticksPerMove(random); i > 0; --i) {
            time.Advance(0.125);
            c.CTime.Fire();
        }
        time.Advance(10.0 / 256);
        std::int16_t button = move % 2 == 0 ? 1 : 2;
        c.AreaMossa.UserMouseUp(button, 0, 0, 0);
        real[move % 2] += time.SecondsSinceMidnight() - moveStart;
        moveStart = time.SecondsSinceMidnight();
        time.Advance(0.125 - 10.0 / 256);
        c.CTime.Fire();
    }
    real[0] += time.SecondsSinceMidnight() - moveStart;  // White's move goes on
    EXPECT_EQ(form.Variables().W.Used, real[0]);
    EXPECT_EQ(form.Variables().B.Used, real[1]);
}

// The last readings of a day: the greatest single below midnight, the
// smallest reading that rounds up to 86400 in single precision, and two
// after it. A segment that starts at one of them starts at 0 once midnight
// moves it back a day.
class LastReadingsOfTheDay : public ClockFixture, public ::testing::WithParamInterface<double> {
protected:
    // A count-up game: White's clock starts at 86390 s, and at `release`
    // he hands the move over with a tick at the same reading.
    void PlayUpToTheRelease(double release) {
        c.CkLimit.UserClick();
        time.Set(86390);
        c.CbAvvia.UserClick();
        c.CTime.Fire();
        while (time.SecondsSinceMidnight() + 0.125 < release) {
            TickAfter(0.125);
        }
        time.Set(release);
        LeftRelease();
        c.CTime.Fire();
    }
    void TickAt(double timeOfDay) {
        time.Set(timeOfDay);
        c.CTime.Fire();
    }
};

// Single precision holds these readings to half of 1/128 s.
constexpr double kStampTolerance = 1.0 / 128;

TEST_P(LastReadingsOfTheDay, ASegmentStartedThereRunsOnAfterMidnight) {
    const double release = GetParam();
    PlayUpToTheRelease(release);
    TickAt(5);
    TickAt(6);
    TickAt(7);
    EXPECT_NEAR(White().Used, release - 86390, kStampTolerance);
    EXPECT_NEAR(Black().Used, kSecondsPerDay + 7 - release, kStampTolerance);
}

TEST_P(LastReadingsOfTheDay, ASegmentStartedThereIsBankedByAPauseOverMidnight) {
    const double release = GetParam();
    PlayUpToTheRelease(release);
    c.CbSospendi.UserClick();  // Pause
    TickAt(5);
    EXPECT_NEAR(Black().Bank, kSecondsPerDay + 5 - release, kStampTolerance);
    c.CbSospendi.UserClick();  // Continue
    TickAt(6);
    TickAt(7);
    EXPECT_NEAR(Black().Used, kSecondsPerDay + 6 - release, kStampTolerance);
}

std::string ReadingName(const ::testing::TestParamInfo<double>& info) {
    const char* const names[] = {"LastSingleBelowMidnight", "FirstThatRoundsToMidnight",
                                 "TwoMillisecondsBefore", "ATenthOfAMillisecondBefore"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Readings, LastReadingsOfTheDay,
                         ::testing::Values(static_cast<double>(std::nextafter(86400.0f, 0.0f)),
                                           86399.99609375, 86399.998, 86399.9999),
                         ReadingName);

// Hand-overs made while the clock does not run take effect at the first
// running tick; one made a moment before midnight is charged to that moment.
class HandOverCases : public Timekeeping {};

TEST_F(HandOverCases, WhilePausedTheMoverIsChargedUpToThePause) {
    Start();
    Play(10);
    Pause();
    Play(30);
    HandOver();
    Play(30);
    Continue();
    Play(5);
    EXPECT_NEAR(White().Used, 10, kTolerance);
    EXPECT_NEAR(Black().Used, 5, kTolerance);
}

// Pause takes effect at the first paused tick, which banks the mover's time
// up to it; a hand-over while paused must not take that back.
TEST_F(HandOverCases, WhilePausedTheMoverKeepsWhatThePauseBanked) {
    Start();
    Play(10);
    c.CbSospendi.UserClick();  // Pause
    TickAfter(0.125);          // banks White's 10.125 s
    ASSERT_EQ(White().Bank, 10.125f);
    Play(30);
    HandOver();
    Play(30);
    Continue();
    EXPECT_EQ(White().Used, 10.125f);
    Ticks(50);
    EXPECT_EQ(White().Used, 10.125f);
    EXPECT_NEAR(Black().Used, 5, kTolerance);
}

// A release just before Pause is a hand-over like any other: the first
// paused tick closes the mover's segment at the release and charges the
// rest of the stretch to the other player.
TEST_F(HandOverCases, ReleasedJustBeforePauseIsChargedToTheRelease) {
    Start();
    Play(10);
    time.Advance(0.031);
    HandOver();
    c.CbSospendi.UserClick();  // Pause
    TickAfter(0.069);
    Play(30);
    Continue();
    EXPECT_NEAR(White().Used, 10.031, kStampTolerance);
    EXPECT_NEAR(Black().Used, 0.069, kStampTolerance);
    Ticks(50);
    EXPECT_NEAR(White().Used, 10.031, kStampTolerance);
    EXPECT_NEAR(Black().Used, 5.069, kStampTolerance);
}

// Several hand-overs between two ticks, as one player answering the other
// at once makes them: each stretch from one release to the next is the
// player's who was on move during it.
enum class Input { LeftButton, RightButton, LeftShift, RightShift };

struct Burst {
    const char* name;
    // The time of day of the tick before the burst, White then having used
    // 10 s; the inputs, each after that tick by `at` s; the next tick.
    double lastTick;
    std::vector<std::pair<double, Input>> inputs;
    double nextTick;
    // Pause clicked after the inputs: the next tick is the first paused one.
    bool pausedAtTheTick;
    double white;
    double black;
};

void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }

class BurstsOfHandOvers : public Timekeeping, public ::testing::WithParamInterface<Burst> {
protected:
    void Give(Input input) {
        switch (input) {
            case Input::LeftButton:
                return LeftRelease();
            case Input::RightButton:
                return RightRelease();
            case Input::LeftShift:
                return Tap(toolkit::Key::LeftShift);
            case Input::RightShift:
                return Tap(toolkit::Key::RightShift);
        }
    }
    void Tap(toolkit::Key key) {
        c.CTimers.UserKeyPress(key, false);
        c.CTimers.UserKeyRelease(key, false);
    }
};

// The readings near 10:00 are held to 1/256 s and near midnight to 1/128 s;
// a stretch is the difference of two of them.
constexpr double kBurstTolerance = 1.0 / 64;

TEST_P(BurstsOfHandOvers, ChargeEachStretchToThePlayerOnMoveDuringIt) {
    const Burst& burst = GetParam();
    SetTimeOfDay(burst.lastTick - 10);
    Start();
    Play(10);
    double done = 0;
    for (const auto& [at, input] : burst.inputs) {
        time.Advance(at - done);
        done = at;
        Give(input);
    }
    if (burst.pausedAtTheTick) {
        c.CbSospendi.UserClick();
    }
    TickAfter(burst.nextTick - done);
    if (burst.pausedAtTheTick) {
        Continue();  // the tick at Continue charges nobody
    }
    EXPECT_NEAR(White().Used, burst.white, kBurstTolerance);
    EXPECT_NEAR(Black().Used, burst.black, kBurstTolerance);
}

std::string BurstName(const ::testing::TestParamInfo<Burst>& burst) { return burst.param.name; }

using enum Input;
INSTANTIATE_TEST_SUITE_P(
    InsideOneTick, BurstsOfHandOvers,
    ::testing::Values(Burst{"BlackAnswersAtOnce",
                            36010,
                            {{0.010, LeftButton}, {0.050, RightButton}},
                            0.100,
                            false,
                            10.060,
                            0.040},
                      Burst{"ThreeHandOvers",
                            36010,
                            {{0.010, LeftButton}, {0.050, RightButton}, {0.070, LeftButton}},
                            0.100,
                            false,
                            10.030,
                            0.070},
                      Burst{"AReleaseThatHandsNothingOverBetween",
                            36010,
                            {{0.010, LeftButton}, {0.030, LeftButton}, {0.050, RightButton}},
                            0.100,
                            false,
                            10.060,
                            0.040},
                      Burst{"ByTheShiftKeys",
                            36010,
                            {{0.010, LeftShift}, {0.050, RightShift}},
                            0.100,
                            false,
                            10.060,
                            0.040},
                      Burst{"ThenPaused",
                            36010,
                            {{0.010, LeftButton}, {0.050, RightButton}},
                            0.100,
                            true,
                            10.060,
                            0.040},
                      Burst{"MidnightBeforeTheAnswer",
                            kSecondsPerDay - 0.050,
                            {{0.010, LeftButton}, {0.080, RightButton}},
                            0.100,
                            false,
                            10.030,
                            0.070},
                      Burst{"AcrossMidnight",
                            kSecondsPerDay - 0.050,
                            {{0.010, LeftButton}, {0.030, RightButton}, {0.060, LeftButton}},
                            0.100,
                            false,
                            10.040,
                            0.060}),
    BurstName);

TEST_F(HandOverCases, WhileStoppedTheNextGameStartsWithTheOtherPlayer) {
    Start();
    Play(10);
    End();
    Play(30);
    HandOver();
    Play(30);
    Start();
    Play(5);
    EXPECT_EQ(White().Used, 0.0f);
    EXPECT_NEAR(Black().Used, 5, kTolerance);
}

TEST_F(HandOverCases, ReleasedBeforeMidnightAndTickedAfterIt) {
    SetTimeOfDay(kSecondsPerDay - 10);
    Start();
    Play(9.95, 0.05);
    time.Advance(0.04);  // released at 23:59:59.99
    HandOver();
    TickAfter(0.06);  // the next tick reads 00:00:00.05
    EXPECT_EQ(form.Clock().State().Days, 1);
    EXPECT_NEAR(White().Used, 9.99, kTolerance);
    EXPECT_NEAR(Black().Used, 0.06, kTolerance);
}

TEST_F(HandOverCases, ReleasedAtTheStrokeOfMidnightStartsASegment) {
    SetTimeOfDay(kSecondsPerDay - 10);
    Start();
    Play(10);  // the last tick reads 0 exactly
    ASSERT_EQ(time.SecondsSinceMidnight(), 0.0);
    HandOver();
    Play(1);
    EXPECT_NEAR(White().Used, 10, kTolerance);
    EXPECT_NEAR(Black().Used, 1, kTolerance);
}

// A first run, or the restart after Continue, on a tick that reads exactly
// midnight: the stamp must not read as "not set" at the next tick.
TEST_F(Timekeeping, AFirstRunAtTheStrokeOfMidnightStartsTheClock) {
    SetTimeOfDay(kSecondsPerDay - 10);
    c.CbAvvia.UserClick();  // Start
    time.Set(0);
    c.CTime.Fire();
    Play(5);
    EXPECT_EQ(White().Used, 5.0f);
}

TEST_F(Timekeeping, AContinueAtTheStrokeOfMidnightRestartsTheSegment) {
    SetTimeOfDay(kSecondsPerDay - 20);
    Start();
    Play(10);
    Pause();
    Play(5);
    c.CbSospendi.UserClick();  // Continue
    time.Set(0);
    c.CTime.Fire();
    Play(5);
    EXPECT_EQ(White().Used, 15.0f);
}

TEST_F(HandOverCases, EndAndStartBetweenTwoTicksBeginAFreshGame) {
    Start();
    Play(10);
    time.Advance(0.0625);
    End();
    HandOver();
    c.CbAvvia.UserClick();  // Start
    NewGame();
    TickAfter(0.0625);
    EXPECT_EQ(White().Used, 0.0f);
    EXPECT_EQ(Black().Used, 0.0f);
    Play(3);
    EXPECT_NEAR(Black().Used, 3, kTolerance);
}

}  // namespace
}  // namespace tavrolo::testing
