#pragma once

#include "clock/window_variables.h"
#include "window/ctimers_controls.h"

namespace tavrolo::readouts {

// Builds both analog dials, once, when the window initialises, and leaves
// the game stopped.
void ConstructDials(window::CTimersControls& controls, clock::WindowVariables& variables);

// Sets the hands of both dials from the six readout texts; the last step of
// every tick.
void UpdateDials(window::CTimersControls& controls, const clock::WindowVariables& variables);

}  // namespace tavrolo::readouts
