// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ctimers_controls.h"

namespace tavrolo::window {

// The move area's colour shows who is on move; its accessible description
// tells it to a screen reader ("White to move", "Black to move"). Call after
// anything that may have recoloured the move area.
void DescribeTurn(CTimersControls& c);

}  // namespace tavrolo::window
