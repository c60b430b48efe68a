// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>

#include "readouts/dial_geometry.h"
#include "readouts/dials.h"

namespace tavrolo::readouts {

namespace {

using toolkit::ControlArray;
using toolkit::Line;
using toolkit::PictureBox;
using window::kPlayers;
using window::Player;

void SetDialScale(PictureBox& dial) {
    dial.SetScaleLeft(dial::kScaleLeft);
    dial.SetScaleTop(dial::kScaleTop);
    dial.SetScaleHeight(dial::kScaleHeight);
    dial.SetScaleWidth(dial::kScaleWidth);
}

// Coordinates are computed in double and stored in single precision.
void PlaceTick(Line& tick, double inner, double outer, double angle) {
    tick.SetX1(static_cast<float>(inner * std::cos(angle)));
    tick.SetX2(static_cast<float>(outer * std::cos(angle)));
    tick.SetY1(static_cast<float>(inner * std::sin(angle)));
    tick.SetY2(static_cast<float>(outer * std::sin(angle)));
}

// Both dials carry the same ticks, built pass by pass: White's element, then
// Black's, at each step.
void BuildTicks(window::CTimersControls& c, float radius) {
    for (std::int16_t i = 1; i <= dial::kTickCount; ++i) {
        Line& white = c.TicW.Load(i);
        Line& black = c.TicB.Load(i);
        white.SetVisible(true);
        black.SetVisible(true);
        const bool longMark = i % dial::kTicksPerLongMark == 0;
        const double inner = (longMark ? dial::kLongTickInner : dial::kShortTickInner) * radius;
        const double outer = dial::kTickOuter * radius;
        const auto degrees = static_cast<std::int16_t>(dial::kDegreesPerTick * i);
        const double angle = dial::DialAngle(degrees);
        PlaceTick(white, inner, outer, angle);
        PlaceTick(black, inner, outer, angle);
    }
}

// The hands keep the design copy's place until the first dial update.
void BuildHands(ControlArray<Line>& hands) {
    hands.Load(1);
    hands.Load(2);
    hands(2).SetVisible(true);
    hands(1).SetVisible(true);
    for (std::int16_t e = 0; e < dial::kHandCount; ++e) {
        hands(e).SetBorderWidth(dial::kHandWidth[e]);
    }
}

}  // namespace

float ConstructDials(window::CTimersControls& c) {
    for (Player p : kPlayers) {
        SetDialScale(c.Dial(p));
    }
    for (Player p : kPlayers) {
        c.Ticks(p)(0).SetVisible(false);
    }
    for (Player p : kPlayers) {
        c.Ring(p).Move(dial::kRingLeft, dial::kRingTop, dial::kRingSize, dial::kRingSize);
    }
    const float radius = c.CorW.Width() / 2;
    BuildTicks(c, radius);
    for (Player p : kPlayers) {
        BuildHands(c.Hands(p));
    }
    // The rings are filled discs: behind everything else, the ticks and
    // hands show on them.
    constexpr int kToBack = 1;
    c.CorW.ZOrder(kToBack);
    c.CorB.ZOrder(kToBack);
    c.CorBB.ZOrder(kToBack);
    return radius;
}

}  // namespace tavrolo::readouts
