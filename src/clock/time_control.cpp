// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/time_control.h"

#include <algorithm>

namespace tavrolo::clock {

bool TimeControl::HasStages() const {
    return std::any_of(periods.begin(), periods.end(),
                       [](const Period& p) { return p.moves != 0; });
}

std::int64_t CompleteMove(const TimeControl& control, PeriodProgress& progress) {
    if (control.periods.empty()) {
        return 0;
    }
    const Period& playing = control.periods[progress.period];
    std::int64_t earned = playing.increment;
    ++progress.moves;
    if (playing.moves != 0 && progress.moves == playing.moves) {
        // The last period begins again each time it is done.
        progress.period = std::min(progress.period + 1, control.periods.size() - 1);
        progress.moves = 0;
        earned += control.periods[progress.period].seconds;
    }
    return earned;
}

std::optional<std::int32_t> MovesToTimeControl(const TimeControl& control,
                                               const PeriodProgress& progress) {
    if (control.periods.empty() || control.periods[progress.period].moves == 0) {
        return std::nullopt;
    }
    return control.periods[progress.period].moves - progress.moves;
}

}  // namespace tavrolo::clock
