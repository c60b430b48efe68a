// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "window/release.h"

// The window's own texts. The command buttons' captions are game state as
// well as labels (a paused game is told by "Continue"), so they must stand
// exactly as written here.
namespace tavrolo::window::texts {

inline constexpr std::string_view kStart = "Start";
inline constexpr std::string_view kEnd = "End";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kReadoutZero = "00";
// The limit boxes' design text, in minutes.
inline constexpr std::string_view kDesignLimit = "15";

// The players, as the window names them to the user.
inline constexpr std::string_view kWhitePlayer = "White";
inline constexpr std::string_view kBlackPlayer = "Black";
// What a screen reader says of the move area: its name with the player on
// move, then both players' times and the key and the button that end the
// move, e.g. "Move area: White to move", "White: 14 minutes 52 seconds
// left. Black: 15 minutes left. Left Shift or left mouse button ends the
// move."
inline constexpr std::string_view kMoveArea = "Move area";
inline constexpr std::string_view kToMove = " to move";
inline constexpr std::string_view kLeftEndsMove = "Left Shift or left mouse button ends the move.";
inline constexpr std::string_view kRightEndsMove =
    "Right Shift or right mouse button ends the move.";
// What a readout's figure counts, said after the time in words.
inline constexpr std::string_view kTimeUsed = "used";
inline constexpr std::string_view kTimeLeft = "left";
inline constexpr std::string_view kOverTime = "over time";
// Said after a player's time while his period ends at a time control:
// "White: 12 minutes 3 seconds left, 5 moves to the time control."
inline constexpr std::string_view kMovesToControl = " moves to the time control";
inline constexpr std::string_view kMoveToControl = " move to the time control";
// Told when a player's countdown runs out: "White's time is up".
inline constexpr std::string_view kTimeIsUp = "'s time is up";

inline constexpr std::string_view kProductName = "Tavrolo";
inline constexpr std::string_view kVersion = release::kVersion;
inline constexpr std::string_view kDescription = release::kDescription;
inline constexpr std::string_view kContactAddress = release::kContactAddress;

}  // namespace tavrolo::window::texts
