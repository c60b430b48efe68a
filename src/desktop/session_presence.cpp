// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session_presence.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <utility>

namespace tavrolo::desktop {

namespace {

// A running clock answers at once; one that does not within this time is
// taken for gone, and the new start opens its own window.
constexpr int kAnswerMs = 5000;

}  // namespace

QString ObjectPathOf(const QString& appId) {
    QString path = QLatin1Char('/') + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

SessionPresence::SessionPresence(const QString& appId) : name_(appId), path_(ObjectPathOf(appId)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // The object serves before the name is taken, so that whoever finds
    // the name finds the object too.
    if (!bus.registerObject(path_, this, QDBusConnection::ExportScriptableSlots)) {
        return;
    }
    bool claimed = Claim();
    if (!claimed) {
        if (AskHolder()) {
            found_ = Start::Handed;
            return;
        }
        // The holder did not answer: it may have ended in the meantime.
        claimed = Claim();
    }
    found_ = claimed ? Start::First : Start::Alone;
}

SessionPresence::~SessionPresence() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.unregisterObject(path_);
        if (found_ == Start::First) {
            bus.unregisterService(name_);
        }
    }
}

void SessionPresence::OnActivate(std::function<void()> bringToFront) {
    bringToFront_ = std::move(bringToFront);
}

void SessionPresence::Activate(const QVariantMap&) {
    if (bringToFront_) {
        bringToFront_();
    }
}

bool SessionPresence::Claim() {
    // Neither queued behind the holder nor handing the name on later.
    return QDBusConnection::sessionBus().registerService(name_);
}

bool SessionPresence::AskHolder() const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        name_, path_, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace tavrolo::desktop
