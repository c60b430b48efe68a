// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "window/ctimers_controls.h"

namespace tavrolo::window {

// The move area's colour shows who is on move; a screen reader is told the
// Shift key and the mouse button that end his move, which follow the side
// swap: "Left Shift or left mouse button ends the move."
std::string_view HowTheMoveEnds(const CTimersControls& c);

}  // namespace tavrolo::window
