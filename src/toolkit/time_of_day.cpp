// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/time_of_day.h"

#include <chrono>
#include <cmath>
#include <ctime>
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

namespace {

double SystemLocalTimeOfDay() {
    const auto wall = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto fraction =
        std::chrono::duration<double>(wall - std::chrono::system_clock::from_time_t(whole)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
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
