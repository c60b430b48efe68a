// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/turn_description.h"

#include <string>

#include "window/texts.h"

namespace tavrolo::window {

void DescribeTurn(CTimersControls& c) {
    const bool whiteOnMove = c.AreaMossa.BackColor() == toolkit::colors::kWhite;
    const std::string_view player = whiteOnMove ? texts::kWhitePlayer : texts::kBlackPlayer;
    c.AreaMossa.SetAccessibleDescription(std::string(player) + std::string(texts::kToMove));
}

}  // namespace tavrolo::window
