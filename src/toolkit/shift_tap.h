// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tavrolo::toolkit {

// The keys the window tells apart: the two Shift keys, by the key the
// platform reports for each, and every other key.
enum class Key { LeftShift, RightShift, Other };

// Tells a lone tap of a Shift key from a Shift held for a capital letter, a
// Shift-click or a Shift-Tab: a tap is a press and a release of one Shift
// key with no other key or mouse button pressed or released in between.
// Auto-repeat is not a new press, so a Shift held down is still one tap.
class ShiftTap {
public:
    void KeyPress(Key key, bool autoRepeat);
    // The Shift key that this release ends a lone tap of, if any.
    std::optional<Key> KeyRelease(Key key, bool autoRepeat);
    void MouseButton() { pressed_.reset(); }
    // The window lost the keyboard: whatever comes next may have missed a
    // press or a release.
    void Interrupted() { pressed_.reset(); }

private:
    // The Shift key pressed last, while nothing else has happened since.
    std::optional<Key> pressed_;
};

}  // namespace tavrolo::toolkit
