// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/display.h"

#ifdef TAVROLO_ASK_X11_FRAMES
#include <xcb/xcb.h>
#endif

namespace tavrolo::desktop {

namespace {

#ifdef TAVROLO_ASK_X11_FRAMES

// The longest a window manager that says it tells frames ahead is waited
// for; it answers within milliseconds.
constexpr std::chrono::milliseconds kFrameAnswerTime{1000};
constexpr std::chrono::milliseconds kFramePoll{5};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Own(Reply* reply) {
    return XcbReply<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
    const auto reply = Own(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, empty where it is not set.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                     xcb_atom_t type, std::uint32_t count) {
    const auto reply = Own(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, count), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                        sizeof(std::uint32_t);
    return std::vector<std::uint32_t>(values, values + length);
}

// Asks the window manager, as EWMH provides, what frame it would draw round
// `window`, not yet shown, and waits for the answer in its
// _NET_FRAME_EXTENTS: left, right, top and bottom, in device pixels.
QMargins FrameAhead(xcb_connection_t* x, xcb_window_t window) {
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    const auto geometry = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !geometry) {
        return {};
    }
    const xcb_window_t root = geometry->root;
    // No window manager, or one that never answers: no frame to wait for.
    const std::vector<std::uint32_t> supported =
        Cardinals(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return {};
    }
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    // xcb sends an event as the 32 bytes of its wire form.
    static_assert(sizeof(ask) == 32);
    char wire[sizeof(ask)];
    std::memcpy(wire, &ask, sizeof(ask));
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, wire);
    xcb_flush(x);
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<std::uint32_t> told = Cardinals(x, window, extents, XCB_ATOM_CARDINAL, 4);
        if (told.size() == 4) {
            return QMargins(static_cast<int>(told[0]), static_cast<int>(told[2]),
                            static_cast<int>(told[1]), static_cast<int>(told[3]));
        }
        std::this_thread::sleep_for(kFramePoll);
    }
    return {};
}

#endif

// The frame round a window like the clock's, in the desktop's pixels: of
// `size` and fixed to it, for a window manager gives a window the user may
// resize a wider frame, with grips to resize it by.
QMargins FrameOnThisDesktop(QScreen& screen, const QSize& size) {
#ifdef TAVROLO_ASK_X11_FRAMES
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        QWindow probe;
        probe.setScreen(&screen);
        probe.resize(size);
        probe.setMinimumSize(size);
        probe.setMaximumSize(size);
        const QMargins device =
            FrameAhead(x11->connection(), static_cast<xcb_window_t>(probe.winId()));
        const qreal ratio = screen.devicePixelRatio();
        const auto unscaled = [ratio](int pixels) {
            return static_cast<int>(std::ceil(pixels / ratio));
        };
        return QMargins(unscaled(device.left()), unscaled(device.top()), unscaled(device.right()),
                        unscaled(device.bottom()));
    }
#endif
    static_cast<void>(screen);
    static_cast<void>(size);
    return {};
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
