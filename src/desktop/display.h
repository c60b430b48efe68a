// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/environment.h"

namespace tavrolo::desktop {

// The status of a program that could open no window, as of any run that
// failed.
inline constexpr int kNoDisplay = 1;

// Writes "COMMAND: cannot open a display: REASON" to standard error.
void ReportNoDisplay(const char* command, const std::string& reason);

// Why no window can open, where that is plain before Qt is asked: nothing
// names a platform or a display, nor a way to one. That is, Qt's arguments
// (`qtArguments`, as QApplication will get them) name no platform
// (-platform) and no X11 display (-display), and the environment sets no
// QT_QPA_PLATFORM, no DISPLAY, no WAYLAND_DISPLAY, no WAYLAND_SOCKET (a
// connection a compositor hands its client) and is no Wayland session
// (XDG_SESSION_TYPE), in which Qt tries the compositor's usual socket. Empty
// where Qt may find a display: Qt decides there, and says why it cannot.
std::optional<std::string> MissingDisplay(const std::vector<std::string>& qtArguments,
                                          const Environment& environment);

// While it lives, a fatal error of Qt's, which Qt would end in abort() and a
// core dump, ends the program at once with status kNoDisplay, reported
// (ReportNoDisplay) with the first warning of a platform plugin ("could not
// connect to display :9"), else that of Qt's plugin loader, else the
// error's own first line. It is meant for the making of the application
// object, where Qt opens its platform; later fatal errors are Qt's again.
class DisplayFailureExit {
public:
    explicit DisplayFailureExit(const char* command);
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

}  // namespace tavrolo::desktop
