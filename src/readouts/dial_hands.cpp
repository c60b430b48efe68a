// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <iterator>

#include "readouts/dial_geometry.h"
#include "readouts/dials.h"
#include "toolkit/services.h"

namespace tavrolo::readouts {

namespace {

using toolkit::Line;
using window::kPlayers;
using window::Player;

enum Hand : std::int16_t { kHour = 0, kMinute = 1, kSecond = 2 };

constexpr double kHourDegrees = 360.0 / 12;
constexpr double kMinuteDegrees = 360.0 / 60;
constexpr double kSecondDegrees = 360.0 / 60;
// The hour hand turns 12 times slower than the minute hand, the minute hand
// 60 times slower than the second hand.
constexpr double kMinuteToHourHand = 12;
constexpr double kSecondToMinuteHand = 60;

// Anything can be typed into a readout. The angle formula gives finite
// coordinates for every finite reading, however far outside a clock's range;
// only a reading that overflowed to infinity (or to NaN, from infinities of
// opposite sign) has no angle, and points the hand at 12 o'clock.
double OnTheFace(double degrees) { return std::isfinite(degrees) ? degrees : 0; }

// A player's clock-face readings in degrees, by hand, from the readout's
// hours, minutes and seconds.
struct Readings {
    double degrees[dial::kHandCount];
};

Readings ReadDial(const window::CTimersControls& c, Player p) {
    const auto& boxes = c.Readout(p);
    Readings r{};
    for (std::int16_t e = kHour; e <= kSecond; ++e) {
        r.degrees[e] = toolkit::TextToNumber(boxes(e).Text());
    }
    r.degrees[kHour] *= kHourDegrees;
    r.degrees[kMinute] *= kMinuteDegrees;
    r.degrees[kSecond] *= kSecondDegrees;
    // The hour hand follows the minutes but not the seconds.
    r.degrees[kHour] += r.degrees[kMinute] / kMinuteToHourHand;
    r.degrees[kMinute] += r.degrees[kSecond] / kSecondToMinuteHand;
    return r;
}

void PointHand(Line& hand, double length, double angle) {
    hand.SetX1(0);
    hand.SetY1(0);
    hand.SetX2(static_cast<float>(length * std::cos(angle)));
    hand.SetY2(static_cast<float>(length * std::sin(angle)));
}

}  // namespace

void UpdateDials(window::CTimersControls& c, float radius) {
    const Readings readings[] = {ReadDial(c, Player::White), ReadDial(c, Player::Black)};
    // Hand by hand, White's then Black's.
    for (std::int16_t e = kHour; e <= kSecond; ++e) {
        const double length = dial::kHandLength[e] * radius;
        for (std::size_t k = 0; k < std::size(kPlayers); ++k) {
            const double angle = dial::DialAngle(OnTheFace(readings[k].degrees[e]));
            PointHand(c.Hands(kPlayers[k])(e), length, angle);
        }
    }
}

}  // namespace tavrolo::readouts
