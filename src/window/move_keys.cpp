// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/move_keys.h"

namespace tavrolo::window {

namespace {

constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;

}  // namespace

std::int16_t ButtonOfShift(toolkit::Key key) {
    return key == toolkit::Key::RightShift ? kRightButton : kLeftButton;
}

Side SideEndingMove(Player onMove, bool swapped) {
    const bool left = (onMove == Player::White) != swapped;
    return left ? Side::Left : Side::Right;
}

}  // namespace tavrolo::window
