// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "window/ctimers_controls.h"

namespace tavrolo::readouts {

// Recolours a player's readout after box `index` changed, from that
// player's remaining countdown time `rest`: neutral at exactly 0, red below
// 0, green above. The three boxes always end with the changed box's colours.
// White's text colour is never touched; Black's text is white only when
// neutral.
void RecolourReadout(window::CTimersControls& controls, window::Player player, float rest,
                     std::int16_t index);

}  // namespace tavrolo::readouts
