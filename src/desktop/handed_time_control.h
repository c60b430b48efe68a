// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <string>
#include <string_view>

#include "desktop/command_line.h"

namespace tavrolo::desktop {

// A later start's time control, handed to the clock already running on the
// desktop session's bus: at the path of the program's D-Bus object with
// "/TimeControl" after it, the interface org.example.Tavrolo.TimeControl
// and its one method, Take(a{sv} options) -> b taken, whose options are the
// later start's command-line values by the options' names ("time-control",
// "delay"), present where given.
//
// The running clock's side: it serves Take as long as it lives. Made
// before SessionPresence claims the program's name, so that whoever finds
// the name finds this too.
class TimeControlInbox final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Tavrolo.TimeControl")

public:
    explicit TimeControlInbox(const QString& appId);
    ~TimeControlInbox() override;
    TimeControlInbox(const TimeControlInbox&) = delete;
    TimeControlInbox& operator=(const TimeControlInbox&) = delete;

    // What the clock does with a later start's options: whether it took
    // them. Until it is given, every time control is kept out.
    void OnTake(std::function<bool(const TimeControlOptions&)> take);

public slots:
    Q_SCRIPTABLE bool Take(const QVariantMap& options);

private:
    QString path_;
    std::function<bool(const TimeControlOptions&)> take_;
};

// What became of a time control handed to the running clock.
enum class HandedTimeControl {
    // It had no game on and plays the control from its next Start.
    Taken,
    // It has a game on, which keeps its own time control.
    Kept,
    // It did not answer, or its answer was not Take's.
    Unanswered,
};

// The later start's side: hands `options` to the clock that holds the
// name of `appId`.
HandedTimeControl HandTimeControl(const QString& appId, const TimeControlOptions& options);

// What the later start says on standard error of a time control the
// running clock did not take; nothing for one it took.
std::string HandedTimeControlReport(std::string_view command, HandedTimeControl handed);

}  // namespace tavrolo::desktop
