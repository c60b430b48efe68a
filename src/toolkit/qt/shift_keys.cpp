// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/shift_keys.h"

#include <QKeyEvent>
#include <QtGlobal>

namespace tavrolo::toolkit::qt {

namespace {

// The native codes of the left and the right Shift in one field of a key
// event.
struct ShiftCodes {
    quint32 left;
    quint32 right;
};

// X11 and Wayland: the keysyms. Scan codes differ between keyboards; the
// keysym is what the keyboard layout calls the key.
constexpr ShiftCodes kKeysyms{0xffe1, 0xffe2};

// Windows. The window message's virtual key is VK_SHIFT for either key,
// while the scan code (set 1, the same on every keyboard) differs.
// VK_LSHIFT and VK_RSHIFT are the keys' own virtual keys, which some
// sources of key events report instead.
constexpr ShiftCodes kScanCodes{0x2a, 0x36};
constexpr ShiftCodes kVirtualKeys{0xa0, 0xa1};

// macOS: the key codes of the two keys (kVK_Shift, kVK_RightShift), and the
// device-dependent modifier flags of each key held (NX_DEVICELSHIFTKEYMASK,
// NX_DEVICERSHIFTKEYMASK). On a release the flags no longer hold the key
// let go, so only the key code tells it; the flags tell a press.
constexpr ShiftCodes kKeyCodes{0x38, 0x3c};
constexpr ShiftCodes kDeviceFlags{0x2, 0x4};

Key Which(quint32 code, ShiftCodes codes) {
    if (code == codes.left) {
        return Key::LeftShift;
    }
    return code == codes.right ? Key::RightShift : Key::Other;
}

Key FromWindows(const QKeyEvent& event) {
    const Key byScanCode = Which(event.nativeScanCode(), kScanCodes);
    return byScanCode != Key::Other ? byScanCode : Which(event.nativeVirtualKey(), kVirtualKeys);
}

Key FromMacOS(const QKeyEvent& event) {
    const Key byKeyCode = Which(event.nativeVirtualKey(), kKeyCodes);
    if (byKeyCode != Key::Other || event.type() != QEvent::KeyPress) {
        return byKeyCode;
    }
    // Both bits set: the other Shift is held as well, and the flags cannot
    // say which of the two this press is.
    return Which(event.nativeModifiers() & (kDeviceFlags.left | kDeviceFlags.right), kDeviceFlags);
}

}  // namespace

NativeKeys PlatformNativeKeys() {
#if defined(Q_OS_WIN)
    return NativeKeys::Windows;
#elif defined(Q_OS_MACOS)
    return NativeKeys::MacOS;
#else
    return NativeKeys::Xkb;
#endif
}

Key ShiftKeyOf(const QKeyEvent& event, NativeKeys platform) {
    if (event.key() != Qt::Key_Shift) {
        return Key::Other;
    }
    switch (platform) {
        case NativeKeys::Xkb:
            return Which(event.nativeVirtualKey(), kKeysyms);
        case NativeKeys::Windows:
            return FromWindows(event);
        case NativeKeys::MacOS:
            return FromMacOS(event);
    }
    return Key::Other;
}

Key KeyOf(const QKeyEvent& event, NativeKeys platform) {
    return event.key() == Qt::Key_F5 ? Key::F5 : ShiftKeyOf(event, platform);
}

}  // namespace tavrolo::toolkit::qt
