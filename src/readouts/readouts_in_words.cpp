// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readouts/readouts_in_words.h"

#include "readouts/readout_colours.h"
#include "window/on_move.h"
#include "window/texts.h"
#include "window/time_in_words.h"
#include "window/turn_description.h"

namespace tavrolo::readouts {

using window::Player;

std::string ReadoutInWords(const window::CTimersControls& controls, Player player) {
    const auto& boxes = controls.Readout(player);
    return window::ReckonedInWords(
        window::DurationInWords(boxes(0).Text(), boxes(1).Text(), boxes(2).Text()),
        ReckoningShown(controls, player));
}

toolkit::SpokenTexts MoveAreaSpoken(const window::CTimersControls& controls) {
    toolkit::SpokenTexts spoken;
    spoken.name = std::string(window::texts::kMoveArea) + ": " +
                  window::TurnInWords(window::PlayerOnMove(controls.AreaMossa));
    for (Player p : window::kPlayers) {
        spoken.description += window::PlayerTimeInWords(p, ReadoutInWords(controls, p)) + ". ";
    }
    spoken.description += window::HowTheMoveEnds(controls);
    return spoken;
}

toolkit::SpokenTexts ReadoutBoxSpoken(const window::CTimersControls& controls, Player player,
                                      std::int16_t index) {
    toolkit::SpokenTexts spoken;
    spoken.value = ReadoutInWords(controls, player);
    spoken.name = window::PlayerTimeInWords(player, spoken.value);
    spoken.description = controls.Readout(player)(index).AccessibleName();
    return spoken;
}

void SpeakTheTimes(window::CTimersControls& controls) {
    controls.AreaMossa.SpeakBy([&controls] { return MoveAreaSpoken(controls); });
    for (Player p : window::kPlayers) {
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            controls.Readout(p)(i).SpeakBy(
                [&controls, p, i] { return ReadoutBoxSpoken(controls, p, i); });
        }
    }
}

}  // namespace tavrolo::readouts
