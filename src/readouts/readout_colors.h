// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "window/ctimers_controls.h"
#include "window/time_in_words.h"

namespace tavrolo::readouts {

// Recolours a player's readout after box `index` changed, from that
// player's remaining countdown time `rest`: neutral at exactly 0, red below
// 0, green above. The three boxes always end with the changed box's colours.
// White's text colour is never touched; Black's text is white only when
// neutral. Whether the changed box took a new background.
bool RecolorReadout(window::CTimersControls& controls, window::Player player, float rest,
                    std::int16_t index);

// What a player's readout counts, read from its colour as the players see
// it: green is time left, red time over, neutral the time used. Read back
// from the readout itself, so that it says what the readout shows whatever
// has happened to the accounts since (End zeroes them and leaves the
// colours).
window::Reckoning ReckoningShown(const window::CTimersControls& controls, window::Player player);

}  // namespace tavrolo::readouts
