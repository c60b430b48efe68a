// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/turn_description.h"

#include <string>

#include "window/move_keys.h"
#include "window/texts.h"

namespace tavrolo::window {

void DescribeTurn(CTimersControls& c) {
    const bool whiteOnMove = c.AreaMossa.BackColor() == toolkit::colors::kWhite;
    const std::string_view player = whiteOnMove ? texts::kWhitePlayer : texts::kBlackPlayer;
    const Side ending =
        SideEndingMove(whiteOnMove ? Player::White : Player::Black, c.CkSwap.Value() == 1);
    const std::string_view keys =
        ending == Side::Left ? texts::kLeftEndsMove : texts::kRightEndsMove;
    c.AreaMossa.SetAccessibleDescription(std::string(player) + std::string(texts::kToMove) +
                                         std::string(keys));
}

}  // namespace tavrolo::window
