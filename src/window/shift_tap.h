// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "window/move_keys.h"

namespace tavrolo::window {

// Tells a lone tap of a Shift key, which ends a move, from a Shift held for
// a capital letter, a Shift-click or a Shift-Tab: a tap is a press and a
// release of one Shift key with no other key or mouse button pressed or
// released in between. A repeat the platform flags is no new press, nor is
// one it does not flag of the Shift already down, so a Shift held down is
// still one tap; an unflagged repeat of any other key, the other Shift
// rested on included, is a press of that key.
class ShiftTap {
public:
    void KeyPress(toolkit::Key key, bool autoRepeat);
    // The side of the Shift key that this release ends a lone tap of, if
    // any.
    std::optional<Side> KeyRelease(toolkit::Key key, bool autoRepeat);
    void MouseButton() { pressed_.reset(); }
    // The window lost the keyboard: whatever comes next may have missed a
    // press or a release.
    void Interrupted() { pressed_.reset(); }

    // Takes the window's key and mouse events from now on, and calls `onTap`
    // with the side of the Shift key of each lone tap. The rule must outlive
    // the window's handlers.
    void Hear(toolkit::Window& window, std::function<void(Side)> onTap);

private:
    // The side of the Shift key pressed last, while nothing else has
    // happened since.
    std::optional<Side> pressed_;
};

}  // namespace tavrolo::window
