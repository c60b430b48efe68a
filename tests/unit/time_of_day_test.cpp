// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "toolkit/time_of_day.h"

namespace tavrolo::toolkit {
namespace {

// A wall clock that the test sets, and a monotonic clock that the test
// moves on; both stand for the system's, which the test leaves alone.
struct TestClocks {
    double wall = 0;
    double monotonic = 1000;
    int wallReadings = 0;

    MonotonicTimeOfDay Source() {
        return MonotonicTimeOfDay({[this] {
                                       ++wallReadings;
                                       return wall;
                                   },
                                   [this] { return monotonic; }});
    }
};

struct WallChange {
    const char* name;
    double setTo;  // the wall clock's time of day after the change
};

// Setting the system clock back an hour, a daylight-saving change either
// way, or a jump to another day's time: the readings go on with the
// monotonic clock as if nothing had happened.
TEST(MonotonicTimeOfDay, IgnoresEveryChangeOfTheWallClock) {
    const WallChange changes[] = {
        {"set back an hour", 36000 - 3600},
        {"summer time begins", 36000 + 3600},
        {"summer time ends", 36000 - 3600},
        {"set to just before midnight", 86399},
    };
    for (const WallChange& change : changes) {
        TestClocks clocks;
        clocks.wall = 36000;
        MonotonicTimeOfDay time = clocks.Source();
        clocks.monotonic += 10;
        clocks.wall = change.setTo;
        EXPECT_EQ(time.SecondsSinceMidnight(), 36010) << change.name;
        clocks.monotonic += 0.25;
        EXPECT_EQ(time.SecondsSinceMidnight(), 36010.25) << change.name;
        EXPECT_EQ(clocks.wallReadings, 1) << change.name;
    }
}

TEST(MonotonicTimeOfDay, WrapsToZeroAtEachMidnight) {
    TestClocks clocks;
    clocks.wall = 86399.5;
    MonotonicTimeOfDay time = clocks.Source();
    EXPECT_EQ(time.SecondsSinceMidnight(), 86399.5);
    clocks.monotonic += 0.75;
    EXPECT_EQ(time.SecondsSinceMidnight(), 0.25);
    clocks.monotonic += 3 * 86400.0;
    EXPECT_EQ(time.SecondsSinceMidnight(), 0.25);
}

TEST(MonotonicTimeOfDay, OnTheSystemClocksReadsATimeWithinTheDay) {
    MonotonicTimeOfDay time;
    const double first = time.SecondsSinceMidnight();
    const double second = time.SecondsSinceMidnight();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, kSecondsPerDay);
    // The second reading is later, unless midnight fell between the two.
    EXPECT_TRUE(second >= first || second < 1) << first << " then " << second;
}

TEST(FakeTimeOfDay, WrapsWhatItIsSetToIntoTheDay) {
    FakeTimeOfDay time(86400 + 5);
    EXPECT_EQ(time.SecondsSinceMidnight(), 5);
    time.Set(-1);
    EXPECT_EQ(time.SecondsSinceMidnight(), 86399);
    time.Advance(2.5);
    EXPECT_EQ(time.SecondsSinceMidnight(), 1.5);
}

}  // namespace
}  // namespace tavrolo::toolkit
