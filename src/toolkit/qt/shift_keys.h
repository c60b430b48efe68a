// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/keys.h"

class QKeyEvent;

namespace tavrolo::toolkit::qt {

// Qt reports both Shift keys as Qt::Key_Shift; only the native part of a
// key event tells the left from the right, and each window system fills it
// in its own way.
enum class NativeKeys {
    // X11 and Wayland: the key symbol, as the native virtual key.
    Xkb,
    // Windows: the scan code, or the virtual key where it is the left or
    // right Shift's own.
    Windows,
    // macOS: the virtual key code, or the device-dependent modifier flags.
    MacOS,
};

// The native keys of the window system this program is built for.
NativeKeys PlatformNativeKeys();

// Key::LeftShift or Key::RightShift for a press or release of that Shift
// key as `platform` reports it; Key::Other for any other key, and for a
// Shift the event does not tell.
Key ShiftKeyOf(const QKeyEvent& event, NativeKeys platform);

// The key of a press or release as the model names it: a Shift key as
// ShiftKeyOf tells it, F5, or Key::Other.
Key KeyOf(const QKeyEvent& event, NativeKeys platform);

}  // namespace tavrolo::toolkit::qt
