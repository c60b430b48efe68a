// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/display.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tavrolo::desktop {

namespace {

// Whether Qt is given the option `name`, which it reads after one dash or
// two. A value that happens to read the same counts too: then Qt is left to
// find out for itself, and says why it cannot.
bool Given(const std::vector<std::string>& qtArguments, std::string_view name) {
    return std::any_of(qtArguments.begin(), qtArguments.end(), [name](std::string_view argument) {
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        return argument.starts_with('-') && argument.substr(1) == name;
    });
}

// Qt's message handler is a plain function: what it needs lives here, set
// by the one DisplayFailureExit alive.
struct Watch {
    const char* command = nullptr;
    QtMessageHandler previous = nullptr;
    std::string pluginWarning;
    std::string loaderWarning;
};
Watch& Watched() {
    static Watch watch;
    return watch;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Watch& watch = Watched();
    if (type == QtFatalMsg) {
        const std::string reason = !watch.pluginWarning.empty() ? watch.pluginWarning
                                   : !watch.loaderWarning.empty()
                                       ? watch.loaderWarning
                                       : message.section(QLatin1Char('\n'), 0, 0).toStdString();
        ReportNoDisplay(watch.command, reason);
        std::fflush(stderr);
        // Qt would abort once this returns.
        std::_Exit(kNoDisplay);
    }
    // A platform plugin's first warning names the cause ("could not connect
    // to display :9"); the plugin loader's only tell which plugins Qt tried.
    if (context.category != nullptr) {
        const std::string_view category(context.category);
        std::string& kept = category == "qt.qpa.plugin" ? watch.loaderWarning : watch.pluginWarning;
        if (kept.empty() && category.starts_with("qt.qpa")) {
            kept = message.trimmed().toStdString();
        }
    }
    if (watch.previous != nullptr) {
        watch.previous(type, context, message);
    }
}

}  // namespace

void ReportNoDisplay(const char* command, const std::string& reason) {
    std::fprintf(stderr, "%s: cannot open a display: %s\n", command, reason.c_str());
}

std::optional<std::string> MissingDisplay(const std::vector<std::string>& qtArguments,
                                          const Environment& environment) {
    if (Given(qtArguments, "platform") || Given(qtArguments, "display")) {
        return std::nullopt;
    }
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        if (!environment(name).empty()) {
            return std::nullopt;
        }
    }
    if (environment("XDG_SESSION_TYPE") == "wayland") {
        return std::nullopt;
    }
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

DisplayFailureExit::DisplayFailureExit(const char* command) {
    Watched() = Watch{command, nullptr, {}, {}};
    Watched().previous = qInstallMessageHandler(OnQtMessage);
}

DisplayFailureExit::~DisplayFailureExit() { qInstallMessageHandler(Watched().previous); }

}  // namespace tavrolo::desktop
