// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolo::toolkit {

// The keys the window tells apart: the two Shift keys, by the key the
// platform reports for each, the function key F5, and every other key.
enum class Key { LeftShift, RightShift, F5, Other };

}  // namespace tavrolo::toolkit
