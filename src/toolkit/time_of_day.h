// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace tavrolo::toolkit {

inline constexpr double kSecondsPerDay = 86400.0;

// Where the clock reads the time of day: seconds since local midnight, with
// fraction, in [0, 86400). Between two readings the value advances by the
// real time elapsed, wrapping to 0 at midnight; it never jumps otherwise.
class TimeOfDaySource {
public:
    virtual ~TimeOfDaySource() = default;
    virtual double SecondsSinceMidnight() = 0;
};

// The time of day as the program sees it. The local time is read once, at
// construction; from then on it advances with a monotonic clock, so setting
// the system clock, or a daylight-saving change, changes no player's time.
class MonotonicTimeOfDay final : public TimeOfDaySource {
public:
    // The two clocks it is built on.
    struct Clocks {
        // Seconds since local midnight by the wall clock, which may be set.
        std::function<double()> localTimeOfDay;
        // Seconds from a fixed origin, never set back.
        std::function<double()> monotonicSeconds;
    };

    // On the system's local time and steady clock.
    MonotonicTimeOfDay();
    explicit MonotonicTimeOfDay(Clocks clocks);
    double SecondsSinceMidnight() override;

private:
    std::function<double()> monotonicSeconds_;
    double startTimeOfDay_;
    double startMonotonic_;
};

// A time of day that moves only when told: for tests, benchmarks and fuzzing.
class FakeTimeOfDay final : public TimeOfDaySource {
public:
    explicit FakeTimeOfDay(double secondsSinceMidnight = 0.0) { Set(secondsSinceMidnight); }
    double SecondsSinceMidnight() override { return seconds_; }

    // Sets the reading, wrapped into [0, 86400).
    void Set(double secondsSinceMidnight);
    // Moves the reading on by `seconds` (not negative), wrapping at midnight.
    void Advance(double seconds) { Set(seconds_ + seconds); }

private:
    double seconds_ = 0.0;
};

// `seconds` wrapped into [0, 86400).
double WrapToDay(double seconds);

// Seconds since local midnight, by the system's time zone, at the moment
// `secondsSince1970` whole seconds after 1970-01-01 00:00 UTC plus
// `fraction` (in [0, 1)). Throws std::range_error, saying so, where the
// system cannot tell the local time of that moment, as a 32-bit time_t
// cannot after January 2038.
double LocalTimeOfDayAt(std::int64_t secondsSince1970, double fraction);

}  // namespace tavrolo::toolkit
