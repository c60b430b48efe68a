// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shift_tap.h"

#include <utility>

namespace tavrolo::window {

using toolkit::Key;

namespace {

bool IsShift(Key key) { return key == Key::LeftShift || key == Key::RightShift; }

}  // namespace

void ShiftTap::KeyPress(Key key, bool autoRepeat) {
    // A press the platform flags as a repeat is the same press. One it does
    // not flag finds the same Shift already pressed, and keeps it so.
    if (autoRepeat) {
        return;
    }
    pressed_ = IsShift(key) ? std::optional<Key>(key) : std::nullopt;
}

std::optional<Key> ShiftTap::KeyRelease(Key key, bool autoRepeat) {
    if (autoRepeat) {
        return std::nullopt;
    }
    const std::optional<Key> tapped = pressed_ == key ? pressed_ : std::nullopt;
    pressed_.reset();
    return tapped;
}

void ShiftTap::Hear(toolkit::Window& window, std::function<void(Key)> onTap) {
    window.OnKeyPress([this](Key key, bool autoRepeat) { KeyPress(key, autoRepeat); });
    window.OnKeyRelease([this, onTap = std::move(onTap)](Key key, bool autoRepeat) {
        if (const std::optional<Key> tapped = KeyRelease(key, autoRepeat); tapped && onTap) {
            onTap(*tapped);
        }
    });
    window.OnMouseButton([this] { MouseButton(); });
    window.OnKeyboardLost([this] { Interrupted(); });
}

}  // namespace tavrolo::window
