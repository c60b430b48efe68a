// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/turn_description.h"

#include <string>

#include "window/move_keys.h"
#include "window/on_move.h"
#include "window/texts.h"

namespace tavrolo::window {

void DescribeTurn(CTimersControls& c) {
    const Player onMove = PlayerOnMove(c.AreaMossa);
    const Side ending = SideEndingMove(onMove, c.CkSwap.Value() == 1);
    const std::string_view keys =
        ending == Side::Left ? texts::kLeftEndsMove : texts::kRightEndsMove;
    c.AreaMossa.SetAccessibleDescription(std::string(PlayerName(onMove)) +
                                         std::string(texts::kToMove) + std::string(keys));
}

}  // namespace tavrolo::window
