// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ctimers_controls.h"

namespace tavrolo::window {

// The move area's colour shows who is on move; its accessible description
// tells it to a screen reader, with the Shift key and the mouse button that
// end the move ("White to move: left Shift or left mouse button"). Call
// after anything that may have recoloured the move area or swapped sides.
void DescribeTurn(CTimersControls& c);

}  // namespace tavrolo::window
