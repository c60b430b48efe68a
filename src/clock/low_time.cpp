// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/low_time.h"

#include <cstddef>

#include "toolkit/services.h"

namespace tavrolo::clock {

std::optional<int> LowTimeWatch::Fallen(window::Player p, float rest) {
    std::optional<double>& seen = seen_[static_cast<std::size_t>(window::PlayerIndex(p))];
    if (rest == 0) {
        seen.reset();
        return std::nullopt;
    }
    // The readout shows the whole seconds of the figure.
    const double shown = toolkit::Floor(rest);
    const std::optional<double> before = seen;
    seen = shown;
    if (!before || rest < 0) {
        return std::nullopt;
    }
    std::optional<int> fallen;
    for (int mark : kLowTimeMarks) {
        if (*before > mark && shown <= mark) {
            fallen = mark;
        }
    }
    return fallen;
}

}  // namespace tavrolo::clock
