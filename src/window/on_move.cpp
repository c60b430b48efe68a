// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/on_move.h"

namespace tavrolo::window {

Player PlayerOnMove(const toolkit::PictureBox& moveArea) {
    return moveArea.BackColor() == toolkit::colors::kWhite ? Player::White : Player::Black;
}

toolkit::Color MoveAreaColor(Player onMove) {
    return onMove == Player::White ? toolkit::colors::kWhite : toolkit::colors::kBlack;
}

}  // namespace tavrolo::window
