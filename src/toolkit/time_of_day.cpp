// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/time_of_day.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tavrolo::toolkit {

double WrapToDay(double seconds) {
    double wrapped = std::fmod(seconds, kSecondsPerDay);
    if (wrapped < 0) {
        wrapped += kSecondsPerDay;
    }
    // fmod of a tiny negative value plus a day can round up to a whole day.
    return wrapped >= kSecondsPerDay ? 0.0 : wrapped;
}

double LocalTimeOfDayAt(std::int64_t secondsSince1970, double fraction) {
    constexpr const char* kCannot = "the local time of day cannot be read on this system";
    if (!std::in_range<std::time_t>(secondsSince1970)) {
        throw std::range_error(kCannot);
    }
    const auto whole = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
#ifdef _WIN32
    const bool converted = localtime_s(&local, &whole) == 0;
#else
    const bool converted = localtime_r(&whole, &local) != nullptr;
#endif
    if (!converted) {
        throw std::range_error(kCannot);
    }
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

namespace {

double SystemLocalTimeOfDay() {
#ifdef _WIN32
    // The system clock counts in 64 bits on Windows.
    const auto wall = std::chrono::system_clock::now();
    const auto whole = std::chrono::floor<std::chrono::seconds>(wall);
    return LocalTimeOfDayAt(whole.time_since_epoch().count(),
                            std::chrono::duration<double>(wall - whole).count());
#else
    // Not std::chrono::system_clock: on a 32-bit Linux target the C++
    // library reads the clock with a 32-bit time_t, which overflows in
    // January 2038. This file is built with a 64-bit time_t everywhere
    // (src/CMakeLists.txt).
    timespec wall{};
    if (clock_gettime(CLOCK_REALTIME, &wall) != 0) {
        throw std::system_error(errno, std::generic_category(), "the time of day cannot be read");
    }
    return LocalTimeOfDayAt(wall.tv_sec, static_cast<double>(wall.tv_nsec) / 1e9);
#endif
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

MonotonicTimeOfDay::MonotonicTimeOfDay()
    : MonotonicTimeOfDay(Clocks{SystemLocalTimeOfDay, SteadySeconds}) {}

MonotonicTimeOfDay::MonotonicTimeOfDay(Clocks clocks)
    : monotonicSeconds_(std::move(clocks.monotonicSeconds)),
      startTimeOfDay_(clocks.localTimeOfDay()),
      startMonotonic_(monotonicSeconds_()) {}

double MonotonicTimeOfDay::SecondsSinceMidnight() {
    return WrapToDay(startTimeOfDay_ + (monotonicSeconds_() - startMonotonic_));
}

void FakeTimeOfDay::Set(double secondsSinceMidnight) { seconds_ = WrapToDay(secondsSinceMidnight); }

}  // namespace tavrolo::toolkit
