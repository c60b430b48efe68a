// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "toolkit/controls.h"
#include "toolkit/qt/shift_keys.h"

class QWidget;

namespace tavrolo::toolkit::qt {

// Hands the model window every key press and release and every mouse button
// that reaches the window, once each, whichever of its widgets has the focus
// or the pointer, so that the model can tell a lone tap of a Shift key. It
// only looks: every event goes on to its widget as before, so Shift still
// types capitals.
//
// It listens where the window system delivers: the window's QWindow, which
// takes each key and mouse event first and hands it to the focus widget or
// the one under the pointer. A widget that does not take the event passes
// it up to its parent, and so on to the window's own widget, so a filter on
// the widgets or on the application would see one event at each of them.
class WindowInput final : public QObject {
public:
    // `top` is the window, shown: from then on it has its QWindow, and keeps
    // it, since the backing gives it no new parent or flags, which would
    // make another. `keys` says how the window system tells the two Shift
    // keys apart.
    WindowInput(Window& window, QWidget& top, NativeKeys keys = PlatformNativeKeys());
    ~WindowInput() override;
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window& window_;
    QWidget& top_;
    NativeKeys keys_;
};

}  // namespace tavrolo::toolkit::qt
