// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "window/texts.h"

namespace tavrolo::window {

enum class Player { White, Black };

// Both players, White first: the order in which the clock serves them.
inline constexpr Player kPlayers[] = {Player::White, Player::Black};

// A player's place in kPlayers, and in any pair kept in that order.
constexpr int PlayerIndex(Player p) { return p == Player::White ? 0 : 1; }

constexpr Player Opponent(Player p) { return p == Player::White ? Player::Black : Player::White; }

// The player as the window names him to the user.
constexpr std::string_view PlayerName(Player p) {
    return p == Player::White ? texts::kWhitePlayer : texts::kBlackPlayer;
}

}  // namespace tavrolo::window
