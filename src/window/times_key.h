// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/keys.h"

namespace tavrolo::window {

// The key that has a screen reader say both players' times, wherever the
// keyboard focus is in the window: F5. A press asks once, however long the
// key is held: the platform's auto-repeat, flagged or not, and the same
// press reported again, ask nothing until the key has been released.
class TimesKey {
public:
    static constexpr toolkit::Key kKey = toolkit::Key::F5;

    // Whether this press asks for the times.
    bool Press(toolkit::Key key, bool autoRepeat);
    void Release(toolkit::Key key, bool autoRepeat);
    // The window lost the keyboard: the release may never reach it.
    void Interrupted() { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace tavrolo::window
