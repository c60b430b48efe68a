// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ctimers_controls.h"

namespace tavrolo::window {

// "Swap Positions" was clicked: ticked, each player's dial and readout frame
// move to the other half of the window; unticked, they move back. Only the
// four controls' Left changes; each keeps its place before the swap in its Tag.
void CkSwap_Click(CTimersControls& controls);

}  // namespace tavrolo::window
