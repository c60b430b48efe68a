// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ctimers_controls.h"

namespace tavrolo::readouts {

// Builds both analog dials, once, when the window initialises: their scale,
// ring, 60 ticks and three hands. Returns the ring's radius in dial units,
// which sizes the ticks and the hands.
float ConstructDials(window::CTimersControls& controls);

// Sets the hands of both dials from the six readout texts; the last step of
// every tick, whether or not a game runs, and of the window's
// initialisation, so that the hands never show their design place.
// `radius` is the one ConstructDials returned.
void UpdateDials(window::CTimersControls& controls, float radius);

}  // namespace tavrolo::readouts
