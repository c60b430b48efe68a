// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readouts/readouts_in_words.h"

#include <utility>

#include "readouts/readout_colors.h"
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

std::string TimesInWords(const window::CTimersControls& controls, Player first,
                         const MovesToControl& movesToControl) {
    std::string words;
    for (Player p : {first, window::Opponent(first)}) {
        if (!words.empty()) {
            words += ' ';
        }
        words += window::PlayerTimeInWords(p, ReadoutInWords(controls, p));
        if (const std::optional<std::int32_t> moves =
                movesToControl ? movesToControl(p) : std::nullopt) {
            words += ", " + window::MovesToControlInWords(*moves);
        }
        words += '.';
    }
    return words;
}

toolkit::SpokenTexts MoveAreaSpoken(const window::CTimersControls& controls,
                                    const MovesToControl& movesToControl) {
    toolkit::SpokenTexts spoken;
    spoken.name = std::string(window::texts::kMoveArea) + ": " +
                  window::TurnInWords(window::PlayerOnMove(controls.AreaMossa));
    spoken.description = TimesInWords(controls, Player::White, movesToControl) + " " +
                         std::string(window::HowTheMoveEnds(controls));
    return spoken;
}

toolkit::SpokenTexts ReadoutSpoken(const window::CTimersControls& controls, Player player,
                                   const toolkit::Control& part) {
    toolkit::SpokenTexts spoken;
    spoken.value = ReadoutInWords(controls, player);
    spoken.name = window::PlayerTimeInWords(player, spoken.value);
    spoken.description = part.AccessibleName();
    return spoken;
}

std::vector<toolkit::Control*> ReadoutParts(window::CTimersControls& controls, Player player) {
    std::vector<toolkit::Control*> parts;
    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        parts.push_back(&controls.Readout(player)(i));
    }
    parts.push_back(&controls.Backing(player));
    return parts;
}

void SpeakTheTimes(window::CTimersControls& controls, MovesToControl movesToControl) {
    controls.AreaMossa.SpeakBy([&controls, movesToControl = std::move(movesToControl)] {
        return MoveAreaSpoken(controls, movesToControl);
    });
    for (Player p : window::kPlayers) {
        for (toolkit::Control* part : ReadoutParts(controls, p)) {
            part->SpeakBy([&controls, p, part] { return ReadoutSpoken(controls, p, *part); });
        }
    }
}

}  // namespace tavrolo::readouts
