// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's frame, asked ahead on X11; other window systems tell
// none here.
#include "desktop/frame_ahead.h"

#ifdef TAVROLO_ASK_X11_FRAMES
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>
#endif

namespace tavrolo::desktop {

#ifdef TAVROLO_ASK_X11_FRAMES

namespace {

// The longest a window manager that says it tells frames ahead is waited
// for; it answers within milliseconds.
constexpr std::chrono::milliseconds kFrameAnswerTime{1000};
constexpr std::chrono::milliseconds kFramePoll{5};
constexpr std::chrono::milliseconds kFrameAskAgain{100};

// xcb's replies are the caller's to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
std::unique_ptr<Reply, FreeReply> Own(Reply* reply) {
    return std::unique_ptr<Reply, FreeReply>(reply);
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
QMargins AskWindowManager(xcb_connection_t* x, xcb_window_t window) {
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
    const auto start = std::chrono::steady_clock::now();
    auto asked = start - kFrameAskAgain;
    for (auto now = start; now - start < kFrameAnswerTime; now = std::chrono::steady_clock::now()) {
        // A window manager still starting, as at the desktop's login, may
        // pass over the question: it is asked again.
        if (now - asked >= kFrameAskAgain) {
            xcb_send_event(
                x, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, wire);
            xcb_flush(x);
            asked = now;
        }
        const std::vector<std::uint32_t> told = Cardinals(x, window, extents, XCB_ATOM_CARDINAL, 4);
        if (told.size() == 4) {
            return QMargins(static_cast<int>(told[0]), static_cast<int>(told[2]),
                            static_cast<int>(told[1]), static_cast<int>(told[3]));
        }
        std::this_thread::sleep_for(kFramePoll);
    }
    return {};
}

}  // namespace

QMargins FrameAhead(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return {};
    }
    return AskWindowManager(x11->connection(), static_cast<xcb_window_t>(window.winId()));
}

#else

QMargins FrameAhead(QWindow&) { return {}; }

#endif

}  // namespace tavrolo::desktop
