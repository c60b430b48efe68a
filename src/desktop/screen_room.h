// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "desktop/window_scale.h"

namespace tavrolo::desktop {

// The room a window has on the desktop, in the desktop's pixels as Qt counts
// them unscaled.
struct ScreenRoom {
    QPoint screenOrigin;  // the screen's top-left corner
    QRect freeArea;       // the screen less the desktop's panels and docks
    QMargins frame;       // what the window manager draws round a window
};

// The room on the screen that holds `point`, or else the primary screen,
// for a window of `windowSize` that cannot be resized, asked of the window
// system through the QGuiApplication that must exist; the frame as
// FrameAhead tells it.
ScreenRoom RoomAround(const QPoint& point, const QSize& windowSize);

// --scale fit: the scale and place at which a window whose client area is
// `design` in the desktop's unscaled pixels, opening at `designTopLeft`,
// fits the free area of its screen (FitInto). Asks the window system through
// an application object of its own, made from `arguments` (the program's
// command line, Qt's options included, as for QtCommandLine) and unscaled,
// and gone before it returns, so that the program's own application object
// can then be made at that scale. Qt's fatal errors while it is made end the
// program as DisplayFailureExit ends it.
FitPlacement FitToScreen(const std::vector<std::string>& arguments, const char* command,
                         const QSize& design, const QPoint& designTopLeft);

}  // namespace tavrolo::desktop
