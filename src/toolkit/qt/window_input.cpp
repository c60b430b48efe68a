// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/window_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "toolkit/qt/guard.h"

namespace tavrolo::toolkit::qt {

WindowInput::WindowInput(Window& window, QWidget& top, NativeKeys keys)
    : window_(window), top_(top), keys_(keys) {
    QCoreApplication::instance()->installEventFilter(this);
}

WindowInput::~WindowInput() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

// Qt may hand one event to the window and then to its widgets in turn; the
// model takes a second sight of the same press or release as nothing new.
bool WindowInput::InWindow(QObject* watched) const {
    if (watched == top_.windowHandle()) {
        return true;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && widget->window() == &top_;
}

bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!InWindow(watched)) {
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
            if (InWindow(watched)) {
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
