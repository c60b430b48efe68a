// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/handed_time_control.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QMetaClassInfo>
#include <QMetaObject>
#include <QVariant>
#include <optional>
#include <utility>

#include "desktop/session_presence.h"

namespace tavrolo::desktop {

namespace {

const char* const kTimeControlKey = "time-control";
const char* const kDelayKey = "delay";
// The running clock answers once it has set its limit boxes.
constexpr int kAnswerMs = 5000;

QString InboxPath(const QString& appId) {
    return ObjectPathOf(appId) + QStringLiteral("/TimeControl");
}

// The interface the inbox serves, as its class declares it.
QString InboxInterface() {
    const QMetaObject& inbox = TimeControlInbox::staticMetaObject;
    return QString::fromLatin1(inbox.classInfo(inbox.indexOfClassInfo("D-Bus Interface")).value());
}

std::optional<std::string> ValueOf(const QVariantMap& options, const char* key) {
    const auto found = options.find(QString::fromLatin1(key));
    if (found == options.end()) {
        return std::nullopt;
    }
    return found->toString().toStdString();
}

}  // namespace

TimeControlInbox::TimeControlInbox(const QString& appId) : path_(InboxPath(appId)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.registerObject(path_, this, QDBusConnection::ExportScriptableSlots);
    }
}

TimeControlInbox::~TimeControlInbox() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.unregisterObject(path_);
    }
}

void TimeControlInbox::OnTake(std::function<bool(const TimeControlOptions&)> take) {
    take_ = std::move(take);
}

bool TimeControlInbox::Take(const QVariantMap& options) {
    return take_ && take_({ValueOf(options, kTimeControlKey), ValueOf(options, kDelayKey)});
}

HandedTimeControl HandTimeControl(const QString& appId, const TimeControlOptions& options) {
    QVariantMap given;
    if (options.timeControl) {
        given.insert(QString::fromLatin1(kTimeControlKey),
                     QString::fromStdString(*options.timeControl));
    }
    if (options.delay) {
        given.insert(QString::fromLatin1(kDelayKey), QString::fromStdString(*options.delay));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(appId, InboxPath(appId), InboxInterface(),
                                                       QStringLiteral("Take"));
    call << given;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMs);
    const QList<QVariant> answer = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || answer.size() != 1 ||
        answer.front().typeId() != QMetaType::Bool) {
        return HandedTimeControl::Unanswered;
    }
    return answer.front().toBool() ? HandedTimeControl::Taken : HandedTimeControl::Kept;
}

std::string HandedTimeControlReport(std::string_view command, HandedTimeControl handed) {
    const std::string program(command);
    switch (handed) {
        case HandedTimeControl::Taken:
            return {};
        case HandedTimeControl::Kept:
            return program +
                   ": a game is on in the clock already running, which keeps that game's time "
                   "control.\n";
        case HandedTimeControl::Unanswered:
            return program +
                   ": the clock already running did not answer for the time control, and keeps "
                   "its own.\n";
    }
    return {};
}

}  // namespace tavrolo::desktop
