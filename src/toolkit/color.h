// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tavrolo::toolkit {

// A colour laid out as 0x00BBGGRR. Values with the top bit set do not name a
// colour of their own but one of the desktop's roles, resolved by the backing.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kGreen = 0x0000FF00;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kYellow = 0x0000FFFF;
inline constexpr Color kLightGrey = 0x00C0C0C0;

inline constexpr Color kSystemWindowBackground = 0x80000005;
inline constexpr Color kSystemWindowText = 0x80000008;
inline constexpr Color kSystemButtonFace = 0x8000000F;
}  // namespace colors

constexpr bool IsSystemColor(Color c) { return (c & 0x80000000u) != 0; }
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace tavrolo::toolkit
