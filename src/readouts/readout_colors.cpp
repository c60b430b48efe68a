// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readouts/readout_colors.h"

namespace tavrolo::readouts {

namespace {

using toolkit::Color;
using window::Player;
namespace colors = toolkit::colors;

// ReckoningShown tells the states apart by comparing a background with these two values, so they
// must differ from each other and from both neutral backgrounds.
constexpr Color kOverTime = colors::kRed;
constexpr Color kTimeLeft = colors::kGreen;

struct Coloring {
    Color back;
    Color text;
};

// The neutral pair is the colour of the backing box behind each readout.
Coloring Target(Player player, float rest) {
    const bool white = player == Player::White;
    if (rest == 0) {
        return white ? Coloring{colors::kWhite, colors::kBlack}
                     : Coloring{colors::kBlack, colors::kWhite};
    }
    return Coloring{rest < 0 ? kOverTime : kTimeLeft, colors::kBlack};
}

}  // namespace

bool RecolorReadout(window::CTimersControls& controls, Player player, float rest,
                    std::int16_t index) {
    // White's text keeps its design colour; only Black's text follows.
    const bool followsText = player == Player::Black;
    auto& boxes = controls.Readout(player);
    // A reference, not a copy, so the loop below reads the colours just set on this box.
    const toolkit::TextBox& changed = boxes(index);
    const Coloring target = Target(player, rest);
    const bool recolor = changed.BackColor() != target.back;
    if (recolor) {
        boxes(index).SetBackColor(target.back);
        if (followsText) {
            boxes(index).SetForeColor(target.text);
        }
    }
    // Runs even when the changed box kept its colours, to bring the others in line with it.
    for (std::int16_t k = 0; k < window::kReadoutBoxes; ++k) {
        boxes(k).SetBackColor(changed.BackColor());
        if (followsText) {
            boxes(k).SetForeColor(changed.ForeColor());
        }
    }
    // With green boxes and `rest` at -1, the first change turns all three red and gives true; the
    // next finds red already there and gives false, so CTimers announces the flag fall once.
    return recolor;
}

window::Reckoning ReckoningShown(const window::CTimersControls& controls, Player player) {
    // Box 0 can stand for all three because RecolorReadout leaves them alike.
    const Color back = controls.Readout(player)(0).BackColor();
    if (back == kOverTime) {
        return window::Reckoning::OverTime;
    }
    return back == kTimeLeft ? window::Reckoning::Left : window::Reckoning::Used;
}

}  // namespace tavrolo::readouts
