// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/times_key.h"

namespace tavrolo::window {

bool TimesKey::Press(toolkit::Key key, bool autoRepeat) {
    if (key != kKey || autoRepeat || held_) {
        return false;
    }
    held_ = true;
    return true;
}

void TimesKey::Release(toolkit::Key key, bool autoRepeat) {
    if (key == kKey && !autoRepeat) {
        held_ = false;
    }
}

}  // namespace tavrolo::window
