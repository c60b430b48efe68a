// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/window_input.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "toolkit/qt/guard.h"

namespace tavrolo::toolkit::qt {

// The window's widget hears that the window has lost the keyboard, its
// QWindow the input.
WindowInput::WindowInput(Window& window, QWidget& top, NativeKeys keys)
    : window_(window), top_(top), keys_(keys) {
    top_.installEventFilter(this);
    top_.windowHandle()->installEventFilter(this);
}

WindowInput::~WindowInput() {
    if (QWindow* handle = top_.windowHandle()) {
        handle->removeEventFilter(this);
    }
    top_.removeEventFilter(this);
}

bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
    const bool input = watched == top_.windowHandle();
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!input) {
                break;
            }
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (event->type() == QEvent::KeyPress) {
                Guarded(window_, "key press", [this, &key] {
                    window_.UserKeyPress(KeyOf(key, keys_), key.isAutoRepeat());
                });
            } else {
                Guarded(window_, "key release", [this, &key] {
                    window_.UserKeyRelease(KeyOf(key, keys_), key.isAutoRepeat());
                });
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (input) {
                Guarded(window_, "mouse button", [this] { window_.UserMouseButton(); });
            }
            break;
        case QEvent::WindowDeactivate:
            if (watched == &top_) {
                Guarded(window_, "keyboard lost", [this] { window_.UserKeyboardLost(); });
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tavrolo::toolkit::qt
