// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "window/ctimers_controls.h"

namespace tavrolo::readouts {

// The time a player's readout shows, in words, with what it counts, as
// its colour tells it: "14 minutes 52 seconds left".
std::string ReadoutInWords(const window::CTimersControls& controls, window::Player player);

// The moves a player has left to his time control, where his period has
// one; nothing otherwise, and an empty function for no one.
using MovesToControl = std::function<std::optional<std::int32_t>(window::Player)>;

// Both players' times in words, `first` first, each with the moves he has
// left to his time control: "Black: 6 seconds over time. White: 14 minutes
// 52 seconds left, 5 moves to the time control."
std::string TimesInWords(const window::CTimersControls& controls, window::Player first,
                         const MovesToControl& movesToControl = {});

// What a screen reader is told of the move area: its name with who is on
// move ("Move area: White to move"), and as its description both players'
// times, with the moves to the time control, and what ends the move
// ("White: 14 minutes 52 seconds left. Black: 15 minutes left, 5 moves to
// the time control. Left Shift or left mouse button ends the move.").
toolkit::SpokenTexts MoveAreaSpoken(const window::CTimersControls& controls,
                                    const MovesToControl& movesToControl = {});

// What a screen reader is told of a readout's box `part` (one of its
// three boxes or the backing behind them): the player's time as its name
// and value ("White: 14 minutes 52 seconds left"), and which box it is as
// its description ("White hours").
toolkit::SpokenTexts ReadoutSpoken(const window::CTimersControls& controls, window::Player player,
                                   const toolkit::Control& part);

// A player's readout: its three boxes, then the backing behind them.
std::vector<toolkit::Control*> ReadoutParts(window::CTimersControls& controls,
                                            window::Player player);

// Gives the move area and the readouts' boxes their texts for screen
// readers, worked out whenever one asks: the tick, which rewrites the
// readouts ten times a second, has nothing more to tell.
void SpeakTheTimes(window::CTimersControls& controls, MovesToControl movesToControl = {});

}  // namespace tavrolo::readouts
