// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/move_keys.h"

#include "toolkit/picture_box.h"

namespace tavrolo::window {

std::int16_t ButtonOfShift(Side shift) {
    using toolkit::PictureBox;
    return shift == Side::Right ? PictureBox::kRightButton : PictureBox::kLeftButton;
}

Side SideEndingMove(Player onMove, bool swapped) {
    const bool left = (onMove == Player::White) != swapped;
    return left ? Side::Left : Side::Right;
}

}  // namespace tavrolo::window
