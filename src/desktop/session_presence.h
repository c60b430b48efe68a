// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace tavrolo::desktop {

// The object path under which desktops look for an application id's D-Bus
// activation: "org.example.Tavrolo" gives "/org/example/Tavrolo".
QString ObjectPathOf(const QString& appId);

// The program on the desktop session's bus, as desktop applications are
// there: the well-known name of its application id ("org.example.Tavrolo")
// and, at the path made from it ("/org/example/Tavrolo"), the
// org.freedesktop.Application interface's Activate, which a desktop calls
// to bring the program to the front. So a second start finds the first.
class SessionPresence final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // What a start finds on the session bus.
    enum class Start {
        // It holds the name now and opens its window.
        First,
        // Another start of the program holds the name and has answered the
        // request to bring its window to the front: this start ends there.
        Handed,
        // No session bus, or the name's holder neither answered nor gave the
        // name up: it opens its own window, as though alone.
        Alone,
    };

    // Claims the name for `appId`, or asks its holder to come to the front
    // with `activation`, what this start was given to raise a window with
    // (ActivationPlatformData). Needs the application object.
    SessionPresence(const QString& appId, QVariantMap activation);
    ~SessionPresence() override;
    SessionPresence(const SessionPresence&) = delete;
    SessionPresence& operator=(const SessionPresence&) = delete;

    Start Found() const { return found_; }

    // What the first start does when a later one asks it to the front.
    void OnActivate(std::function<void()> bringToFront);

public slots:
    // org.freedesktop.Application.Activate(a{sv} platform_data). The data
    // holds what the later start was given to raise a window with, which
    // the window is raised with (RaiseWithActivation).
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

private:
    bool Claim();
    bool AskHolder() const;

    QString name_;
    QString path_;
    QVariantMap activation_;
    Start found_ = Start::Alone;
    std::function<void()> bringToFront_;
};

}  // namespace tavrolo::desktop
