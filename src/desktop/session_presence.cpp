// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session_presence.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <utility>

#include "desktop/activation.h"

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

SessionPresence::SessionPresence(const QString& appId, QVariantMap activation)
    : name_(appId), path_(ObjectPathOf(appId)), activation_(std::move(activation)) {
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
        // The holder did not answer, or failed the call: a clock that is
        // just ending gives the name up, and this start takes it instead.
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

void SessionPresence::Activate(const QVariantMap& platformData) {
    if (bringToFront_) {
        RaiseWithActivation(platformData, bringToFront_);
    }
}

bool SessionPresence::Claim() {
    // Neither queued behind the holder nor handing the name on later.
    return QDBusConnection::sessionBus().registerService(name_);
}

bool SessionPresence::AskHolder() const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        name_, path_, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << activation_;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace tavrolo::desktop
