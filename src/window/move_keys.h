// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "window/player.h"

namespace tavrolo::window {

// The two players share one keyboard as they share one mouse: each Shift key
// stands for the mouse button on its side, so that "Swap Positions", which
// exchanges the buttons, exchanges the keys with them.
enum class Side { Left, Right };

// The move area's button code that the Shift key on `shift`'s side stands
// for: 1 (left button) for the left Shift, 2 (right button) for the right.
std::int16_t ButtonOfShift(Side shift);

// The side whose Shift key and mouse button end `onMove`'s move.
Side SideEndingMove(Player onMove, bool swapped);

}  // namespace tavrolo::window
