// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolo::window {

enum class Player { White, Black };

constexpr Player Opponent(Player p) { return p == Player::White ? Player::Black : Player::White; }

}  // namespace tavrolo::window
