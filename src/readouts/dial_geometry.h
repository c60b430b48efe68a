// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "window/ctimers_controls.h"

// The geometry shared by the dials' construction and their hands. Lengths
// on the dial are fractions of the ring's radius, so the ring's size fixes
// the whole dial.
namespace tavrolo::readouts::dial {

// Each dial box is addressed from -10 to +10 on both axes, centre (0, 0),
// y growing downward.
inline constexpr float kScaleLeft = -10;
inline constexpr float kScaleTop = -10;
inline constexpr float kScaleWidth = 20;
inline constexpr float kScaleHeight = 20;

// The ring: a circle of diameter 19 about the centre.
inline constexpr float kRingLeft = -9.5f;
inline constexpr float kRingTop = -9.5f;
inline constexpr float kRingSize = 19;

// Tick i stands at 6 x i degrees; every fifth one is a long mark.
inline constexpr std::int16_t kTickCount = 60;
inline constexpr std::int16_t kDegreesPerTick = 6;
inline constexpr std::int16_t kTicksPerLongMark = 5;
inline constexpr double kLongTickInner = 0.7;
inline constexpr double kShortTickInner = 0.8;
inline constexpr double kTickOuter = 0.95;

// One hand for each readout box, by element: 0 hour, 1 minute, 2 second.
// The minute and second hands end where the long and the short ticks begin.
inline constexpr std::int16_t kHandCount = window::kReadoutBoxes;
inline constexpr double kHandLength[kHandCount] = {0.5, 0.7, 0.8};
inline constexpr int kHandWidth[kHandCount] = {4, 2, 1};

// The clock's own value of pi, to 15 digits, by which its dials turn; the
// full-precision one would move the tiny off-axis residues of the hands.
inline constexpr double kPi = 3.14159265358979;

// A clock-face reading in degrees (0 at the top, clockwise) as an angle in
// radians from the positive x axis; y grows downward, so it turns clockwise.
constexpr double DialAngle(double degrees) { return kPi / 180 * degrees - kPi / 2; }

}  // namespace tavrolo::readouts::dial
