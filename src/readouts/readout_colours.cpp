// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readouts/readout_colours.h"

namespace tavrolo::readouts {

namespace {

using toolkit::Color;
using window::Player;
namespace colors = toolkit::colors;

struct Colouring {
    Color back;
    Color text;
};

// The neutral pair is the colour of the backing box behind each readout.
Colouring Target(Player player, float rest) {
    const bool white = player == Player::White;
    if (rest == 0) {
        return white ? Colouring{colors::kWhite, colors::kBlack}
                     : Colouring{colors::kBlack, colors::kWhite};
    }
    return Colouring{rest < 0 ? colors::kRed : colors::kGreen, colors::kBlack};
}

}  // namespace

void RecolourReadout(window::CTimersControls& controls, Player player, float rest,
                     std::int16_t index) {
    // White's text keeps its design colour; only Black's text follows.
    const bool followsText = player == Player::Black;
    auto& boxes = controls.Readout(player);
    const toolkit::TextBox& changed = boxes(index);
    const Colouring target = Target(player, rest);
    if (changed.BackColor() != target.back) {
        boxes(index).SetBackColor(target.back);
        if (followsText) {
            boxes(index).SetForeColor(target.text);
        }
    }
    for (std::int16_t k = 0; k < window::kReadoutBoxes; ++k) {
        boxes(k).SetBackColor(changed.BackColor());
        if (followsText) {
            boxes(k).SetForeColor(changed.ForeColor());
        }
    }
}

}  // namespace tavrolo::readouts
