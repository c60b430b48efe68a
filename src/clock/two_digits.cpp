// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/two_digits.h"

#include "toolkit/services.h"

namespace tavrolo::clock {

std::string TwoDigits(float& value) {
    value = static_cast<float>(toolkit::Floor(value));
    const std::string digits = toolkit::NumberToText(value);
    return value < 10 ? "0" + digits : digits;
}

}  // namespace tavrolo::clock
