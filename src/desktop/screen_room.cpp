// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/display.h"
#include "desktop/frame_ahead.h"

namespace tavrolo::desktop {

namespace {

// The frame round a window like the clock's, in the desktop's pixels: of
// `size` and fixed to it, for a window manager gives a window the user may
// resize a wider frame, with grips to resize it by.
QMargins FrameOnThisDesktop(QScreen& screen, const QSize& size) {
    QWindow probe;
    probe.setScreen(&screen);
    probe.resize(size);
    probe.setMinimumSize(size);
    probe.setMaximumSize(size);
    const QMargins device = FrameAhead(probe);
    const qreal ratio = screen.devicePixelRatio();
    const auto unscaled = [ratio](int pixels) {
        return static_cast<int>(std::ceil(pixels / ratio));
    };
    return QMargins(unscaled(device.left()), unscaled(device.top()), unscaled(device.right()),
                    unscaled(device.bottom()));
}

}  // namespace

ScreenRoom RoomAround(const QPoint& point, const QSize& windowSize) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {};
    }
    return {screen->geometry().topLeft(), screen->availableGeometry(),
            FrameOnThisDesktop(*screen, windowSize)};
}

FitPlacement FitToScreen(const std::vector<std::string>& arguments, const char* command,
                         const QSize& design, const QPoint& designTopLeft) {
    // The room in the desktop's own pixels, whatever scale the environment
    // asks of Qt.
    const ScaledQt unscaled(1);
    QtCommandLine commandLine(arguments, command);
    std::optional<DisplayFailureExit> displayFailure(std::in_place, command);
    const QGuiApplication probe(commandLine.Count(), commandLine.Values());
    displayFailure.reset();
    const ScreenRoom room = RoomAround(designTopLeft, design);
    return FitInto(room.freeArea, room.frame, design, room.screenOrigin);
}

}  // namespace tavrolo::desktop
