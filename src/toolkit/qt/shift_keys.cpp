// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/shift_keys.h"

#include <QKeyEvent>
#include <QtGlobal>

namespace tavrolo::toolkit::qt {

namespace {

// X11 and Wayland. Scan codes differ between keyboards; the keysym is what
// the keyboard layout calls the key.
constexpr quint32 kKeysymShiftL = 0xffe1;
constexpr quint32 kKeysymShiftR = 0xffe2;

// Windows. The window message's virtual key is VK_SHIFT for either key,
// while the scan code (set 1, the same on every keyboard) differs.
// VK_LSHIFT and VK_RSHIFT are the keys' own virtual keys, which some
// sources of key events report instead.
constexpr quint32 kScanCodeShiftL = 0x2a;
constexpr quint32 kScanCodeShiftR = 0x36;
constexpr quint32 kVkLShift = 0xa0;
constexpr quint32 kVkRShift = 0xa1;

// macOS: the key codes of the two keys (kVK_Shift, kVK_RightShift), and the
// device-dependent modifier flags of each key held (NX_DEVICELSHIFTKEYMASK,
// NX_DEVICERSHIFTKEYMASK). On a release the flags no longer hold the key
// let go, so only the key code tells it; the flags tell a press.
constexpr quint32 kKeyCodeShiftL = 0x38;
constexpr quint32 kKeyCodeShiftR = 0x3c;
constexpr quint32 kDeviceShiftL = 0x2;
constexpr quint32 kDeviceShiftR = 0x4;

Key FromXkb(const QKeyEvent& event) {
    switch (event.nativeVirtualKey()) {
        case kKeysymShiftL:
            return Key::LeftShift;
        case kKeysymShiftR:
            return Key::RightShift;
        default:
            return Key::Other;
    }
}

Key FromWindows(const QKeyEvent& event) {
    switch (event.nativeScanCode()) {
        case kScanCodeShiftL:
            return Key::LeftShift;
        case kScanCodeShiftR:
            return Key::RightShift;
        default:
            break;
    }
    switch (event.nativeVirtualKey()) {
        case kVkLShift:
            return Key::LeftShift;
        case kVkRShift:
            return Key::RightShift;
        default:
            return Key::Other;
    }
}

Key FromMacOS(const QKeyEvent& event) {
    switch (event.nativeVirtualKey()) {
        case kKeyCodeShiftL:
            return Key::LeftShift;
        case kKeyCodeShiftR:
            return Key::RightShift;
        default:
            break;
    }
    if (event.type() != QEvent::KeyPress) {
        return Key::Other;
    }
    // Both bits set: the other Shift is held as well, and the flags cannot
    // say which of the two this press is.
    switch (event.nativeModifiers() & (kDeviceShiftL | kDeviceShiftR)) {
        case kDeviceShiftL:
            return Key::LeftShift;
        case kDeviceShiftR:
            return Key::RightShift;
        default:
            return Key::Other;
    }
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
            return FromXkb(event);
        case NativeKeys::Windows:
            return FromWindows(event);
        case NativeKeys::MacOS:
            return FromMacOS(event);
    }
    return Key::Other;
}

}  // namespace tavrolo::toolkit::qt
