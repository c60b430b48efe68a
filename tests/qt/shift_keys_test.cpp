// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The left and the right Shift key as each window system reports them:
// X11 and Wayland by the key symbol, Windows by the scan code or its own
// virtual key, macOS by the key code or the device-dependent modifier
// flags. The events carry the native codes each platform's Qt fills in, so
// the decoders of all three are tested here on the offscreen platform.
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "toolkit/controls.h"
#include "toolkit/qt/shift_keys.h"
#include "toolkit/qt/window_input.h"
#include "window/shift_tap.h"

Q_DECLARE_METATYPE(tavrolo::toolkit::qt::NativeKeys)
Q_DECLARE_METATYPE(tavrolo::toolkit::Key)
Q_DECLARE_METATYPE(tavrolo::window::Side)

namespace tavrolo::toolkit::qt {
namespace {

using window::Side;

// The native part of a key event.
struct Native {
    quint32 scanCode = 0;
    quint32 virtualKey = 0;
    quint32 modifiers = 0;
};

// Windows: set-1 scan codes, VK_SHIFT, VK_LSHIFT and VK_RSHIFT.
constexpr Native kWindowsLeft{0x2a, 0x10, 0};
constexpr Native kWindowsRight{0x36, 0x10, 0};
// macOS: the keys' codes, and the flags with the device-independent Shift
// (0x20000) and each key's own bit.
constexpr quint32 kMacShift = 0x20000;
constexpr Native kMacLeft{0, 0x38, kMacShift | 0x2};
constexpr Native kMacRight{0, 0x3c, kMacShift | 0x4};

QKeyEvent KeyEvent(QEvent::Type type, Native native, Qt::Key key = Qt::Key_Shift) {
    return QKeyEvent(type, key, type == QEvent::KeyRelease ? Qt::ShiftModifier : Qt::NoModifier,
                     native.scanCode, native.virtualKey, native.modifiers);
}

class ShiftKeysTest : public QObject {
    Q_OBJECT

private slots:
    void eachPlatformTellsTheTwoShiftKeys_data() {
        QTest::addColumn<NativeKeys>("platform");
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("virtualKey");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<Key>("expected");
        const int press = QEvent::KeyPress;
        const int release = QEvent::KeyRelease;
        const auto row = [](const char* name, NativeKeys platform, int type, Native native,
                            Key expected) {
            QTest::newRow(name) << platform << type << native.scanCode << native.virtualKey
                                << native.modifiers << expected;
        };
        const Key left = Key::LeftShift;
        const Key right = Key::RightShift;
        const Key other = Key::Other;

        // X11 keycodes 50 and 62 are the scan codes of one keyboard only.
        row("X11 left keysym", NativeKeys::Xkb, press, {50, 0xffe1, 0}, left);
        row("X11 right keysym", NativeKeys::Xkb, release, {62, 0xffe2, 0}, right);
        row("X11 scan code alone", NativeKeys::Xkb, press, {50, 0, 0}, other);
        row("X11 with Windows codes", NativeKeys::Xkb, press, kWindowsLeft, other);

        row("Windows left scan code", NativeKeys::Windows, press, kWindowsLeft, left);
        row("Windows right scan code", NativeKeys::Windows, release, kWindowsRight, right);
        row("Windows VK_LSHIFT", NativeKeys::Windows, press, {0, 0xa0, 0}, left);
        row("Windows VK_RSHIFT", NativeKeys::Windows, release, {0, 0xa1, 0}, right);
        // The shift Windows makes up around an extended key (0xE0 0x2A).
        row("Windows extended 0x2a", NativeKeys::Windows, press, {0x12a, 0x10, 0}, other);
        row("Windows VK_SHIFT alone", NativeKeys::Windows, press, {0, 0x10, 0}, other);
        row("Windows with X11 keysym", NativeKeys::Windows, press, {0, 0xffe1, 0}, other);

        row("macOS left key code", NativeKeys::MacOS, press, kMacLeft, left);
        row("macOS right key code", NativeKeys::MacOS, press, kMacRight, right);
        // Let go: the flags no longer hold the key's own bit.
        row("macOS left let go", NativeKeys::MacOS, release, {0, 0x38, 0}, left);
        row("macOS right let go, left held", NativeKeys::MacOS, release,
            {0, 0x3c, kMacLeft.modifiers}, right);
        row("macOS left flags, no key code", NativeKeys::MacOS, press, {0, 0, kMacShift | 0x2},
            left);
        row("macOS right flags, no key code", NativeKeys::MacOS, press, {0, 0, kMacShift | 0x4},
            right);
        row("macOS both flags, no key code", NativeKeys::MacOS, press, {0, 0, kMacShift | 0x6},
            other);
        row("macOS flags on a release", NativeKeys::MacOS, release, {0, 0, kMacShift | 0x4}, other);
    }
    void eachPlatformTellsTheTwoShiftKeys() {
        QFETCH(NativeKeys, platform);
        QFETCH(int, type);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, virtualKey);
        QFETCH(quint32, modifiers);
        QFETCH(Key, expected);
        const QKeyEvent event =
            KeyEvent(static_cast<QEvent::Type>(type), {scanCode, virtualKey, modifiers});
        QCOMPARE(ShiftKeyOf(event, platform), expected);
    }

    // A key that is not Shift is never one, whatever native codes it carries.
    void anotherKeyWithAShiftsCodesIsNoShift() {
        for (const NativeKeys platform :
             {NativeKeys::Xkb, NativeKeys::Windows, NativeKeys::MacOS}) {
            for (const Native native : {kWindowsLeft, kMacRight, Native{0, 0xffe1, 0}}) {
                const QKeyEvent event = KeyEvent(QEvent::KeyPress, native, Qt::Key_A);
                QCOMPARE(ShiftKeyOf(event, platform), Key::Other);
            }
        }
    }

    // Taps sent through a window, as Windows' and macOS' Qt sends them,
    // reach the model as taps of the right key.
    void tapsThroughTheWindowOnEachPlatform_data() {
        QTest::addColumn<NativeKeys>("platform");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("virtualKey");
        QTest::addColumn<quint32>("pressModifiers");
        QTest::addColumn<quint32>("releaseModifiers");
        QTest::addColumn<Side>("expected");
        QTest::newRow("Windows left") << NativeKeys::Windows << kWindowsLeft.scanCode
                                      << kWindowsLeft.virtualKey << 0u << 0u << Side::Left;
        QTest::newRow("Windows right") << NativeKeys::Windows << kWindowsRight.scanCode
                                       << kWindowsRight.virtualKey << 0u << 0u << Side::Right;
        QTest::newRow("macOS left") << NativeKeys::MacOS << 0u << kMacLeft.virtualKey
                                    << kMacLeft.modifiers << 0u << Side::Left;
        QTest::newRow("macOS right") << NativeKeys::MacOS << 0u << kMacRight.virtualKey
                                     << kMacRight.modifiers << 0u << Side::Right;
    }
    void tapsThroughTheWindowOnEachPlatform() {
        QFETCH(NativeKeys, platform);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, virtualKey);
        QFETCH(quint32, pressModifiers);
        QFETCH(quint32, releaseModifiers);
        QFETCH(Side, expected);

        window::ShiftTap rule;
        Window model("Keys");
        std::optional<Side> tapped;
        int taps = 0;
        rule.Hear(model, [&](Side shift) {
            tapped = shift;
            ++taps;
        });
        QWidget top;
        top.resize(100, 100);
        top.show();
        const WindowInput input(model, top, platform);
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        QKeyEvent press = KeyEvent(QEvent::KeyPress, {scanCode, virtualKey, pressModifiers});
        QCoreApplication::sendEvent(top.windowHandle(), &press);
        QKeyEvent release = KeyEvent(QEvent::KeyRelease, {scanCode, virtualKey, releaseModifiers});
        QCoreApplication::sendEvent(top.windowHandle(), &release);
        QCOMPARE(taps, 1);
        QCOMPARE(tapped, std::optional<Side>(expected));
    }
};

}  // namespace
}  // namespace tavrolo::toolkit::qt

QTEST_MAIN(tavrolo::toolkit::qt::ShiftKeysTest)
#include "shift_keys_test.moc"
