// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/picture_box.h"
#include "window/player.h"

namespace tavrolo::window {

// The move area's colour is the game's record of who is on move: pure
// white is White, any other colour Black.
Player PlayerOnMove(const toolkit::PictureBox& moveArea);

// The move area's colour while `onMove` is on move.
toolkit::Color MoveAreaColor(Player onMove);

}  // namespace tavrolo::window
