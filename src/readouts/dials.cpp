#include "readouts/dials.h"

namespace tavrolo::readouts {

// The dial faces, ticks and hands are still to come; until then the window
// only opens with the game stopped.
void ConstructDials(window::CTimersControls&, clock::WindowVariables& variables) {
    variables.Running = false;
}

void UpdateDials(window::CTimersControls&, const clock::WindowVariables&) {}

}  // namespace tavrolo::readouts
