// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrolo::clock {

// A readout text: the whole part of `value` (which is replaced by it), with a
// leading "0" below 10: 7 gives "07", 123 gives "123", -5 gives "0-5".
std::string TwoDigits(float& value);

}  // namespace tavrolo::clock
