// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shift_tap.h"

#include <utility>

namespace tavrolo::window {

using toolkit::Key;

namespace {

// The side of a Shift key; every other key has none.
std::optional<Side> ShiftSide(Key key) {
    switch (key) {
        case Key::LeftShift:
            return Side::Left;
        case Key::RightShift:
            return Side::Right;
        case Key::F5:
        case Key::Other:
            break;
    }
    return std::nullopt;
}

}  // namespace

void ShiftTap::KeyPress(Key key, bool autoRepeat) {
    // A press the platform flags as a repeat is the same press. One it does
    // not flag finds the same Shift already pressed, and keeps it so.
    if (autoRepeat) {
        return;
    }
    pressed_ = ShiftSide(key);
}

std::optional<Side> ShiftTap::KeyRelease(Key key, bool autoRepeat) {
    if (autoRepeat) {
        return std::nullopt;
    }
    const std::optional<Side> tapped = pressed_ == ShiftSide(key) ? pressed_ : std::nullopt;
    pressed_.reset();
    return tapped;
}

void ShiftTap::Hear(toolkit::Window& window, std::function<void(Side)> onTap) {
    window.OnKeyPress([this](Key key, bool autoRepeat) { KeyPress(key, autoRepeat); });
    window.OnKeyRelease([this, onTap = std::move(onTap)](Key key, bool autoRepeat) {
        if (const std::optional<Side> tapped = KeyRelease(key, autoRepeat); tapped && onTap) {
            onTap(*tapped);
        }
    });
    window.OnMouseButton([this] { MouseButton(); });
    window.OnKeyboardLost([this] { Interrupted(); });
}

}  // namespace tavrolo::window
