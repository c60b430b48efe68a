// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "toolkit/controls.h"
#include "toolkit/qt/shift_keys.h"

class QWidget;

namespace tavrolo::toolkit::qt {

// Hands the model window every key press and release and every mouse button
// that reaches the window, whichever of its widgets has the focus or the
// pointer, so that the model can tell a lone tap of a Shift key. It only
// looks: every event goes on to its widget as before, so Shift still types
// capitals. Installed on the application: Qt hands a key event from the
// window straight to whichever widget has the focus, past any filter on
// the window's own widget.
class WindowInput final : public QObject {
public:
    // `keys` says how the window system tells the two Shift keys apart.
    WindowInput(Window& window, QWidget& top, NativeKeys keys = PlatformNativeKeys());
    ~WindowInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* watched) const;

    Window& window_;
    QWidget& top_;
    NativeKeys keys_;
};

}  // namespace tavrolo::toolkit::qt
