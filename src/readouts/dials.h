// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/window_variables.h"
#include "window/ctimers_controls.h"

namespace tavrolo::readouts {

// Builds both analog dials, once, when the window initialises: their scale,
// ring, 60 ticks and three hands, and Radius; then leaves the game stopped.
void ConstructDials(window::CTimersControls& controls, clock::WindowVariables& variables);

// Sets the hands of both dials from the six readout texts; the last step of
// every tick, whether or not a game runs, and of the window's
// initialisation, so that the hands never show their design place.
void UpdateDials(window::CTimersControls& controls, const clock::WindowVariables& variables);

}  // namespace tavrolo::readouts
