// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// The process's time zone, set by a POSIX TZ string for the life of the
// object and given back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) {
            saved_ = was;
        }
        Set(zone);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { Set(saved_ ? saved_->c_str() : nullptr); }

private:
    static void Set(const char* zone) {
#ifdef _WIN32
        _putenv_s("TZ", zone != nullptr ? zone : "");
        _tzset();
#else
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }

    std::optional<std::string> saved_;
};

struct LocalMoment {
    const char* name;
    const char* zone;
    std::int64_t secondsSince1970;
    double fraction;
    double timeOfDay;
};

// The moments a 32-bit time_t cannot hold come out as right as the rest:
// the clock reads the local time of day on a 32-bit processor after
// January 2038 too.
TEST(LocalTimeOfDayAt, ReadsEveryMomentInTheZoneBeforeAndAfter2038) {
    const LocalMoment moments[] = {
        {"the epoch", "UTC0", 0, 0, 0},
        {"a winter night of 2026", "UTC0", 1798165114, 0.25, 8314.25},
        {"the last second of a 32-bit time_t", "UTC0", 2147483647, 0.5, 11647.5},
        {"the first second past it", "UTC0", 2147483648, 0, 11648},
        {"the same moment an hour east", "CET-1", 2147483648, 0, 11648 + 3600},
        {"the same moment five hours west, the day before", "EST5", 2147483648, 0,
         11648 - 5 * 3600 + 86400},
        {"2^32 seconds", "UTC0", 4294967296, 0.75, 23296.75},
    };
    for (const LocalMoment& moment : moments) {
        const TimeZone zone(moment.zone);
        double read = -1;
        EXPECT_NO_THROW(read = LocalTimeOfDayAt(moment.secondsSince1970, moment.fraction))
            << moment.name;
        EXPECT_EQ(read, moment.timeOfDay) << moment.name;
    }
}

}  // namespace
}  // namespace tavrolo::toolkit
