// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/turn_description.h"

#include "window/move_keys.h"
#include "window/on_move.h"
#include "window/texts.h"

namespace tavrolo::window {

std::string_view HowTheMoveEnds(const CTimersControls& c) {
    const Side ending = SideEndingMove(PlayerOnMove(c.AreaMossa), c.CkSwap.Value() == 1);
    return ending == Side::Left ? texts::kLeftEndsMove : texts::kRightEndsMove;
}

}  // namespace tavrolo::window
