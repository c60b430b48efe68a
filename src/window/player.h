#pragma once

namespace tavrolo::window {

enum class Player { White, Black };

constexpr Player Opponent(Player p) { return p == Player::White ? Player::Black : Player::White; }

}  // namespace tavrolo::window
