// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include "toolkit/control.h"

namespace tavrolo::toolkit::qt {

// Makes what a screen reader finds of the backing's widgets ours, from the
// first widget on: the window is a frame named by its title, and the rest as
// below. Any number of calls install it once.
void InstallAccessibleInterfaces();

// What a screen reader finds of the backing's widgets. A picture box is a
// picture to it (a graphic), told by its name. A widget whose control works
// out its own texts (Control::SpeakBy) is read through them, asked afresh
// each time the reader asks, so that a readout the tick rewrites costs the
// screen reader nothing until it looks; a text box keeps its text, caret
// and editing. Call for `widget` before anything is shown on it: Qt keeps
// the first interface it makes for a widget.
void ReadThroughModel(QWidget& widget, const Control& control);

// Tells a screen reader of what has just happened without moving the focus
// ("Black to move"). Qt 6.4 gives a changed name or description no text on
// its way to the desktop's screen reader, which then has nothing to say;
// so the announcement is a notification, a child of the window to assistive
// technology, that shows anew with each text, which Orca speaks as it
// shows.
class Announcer final : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget& window);

    void Announce(const QString& text);
    // The latest announcement, the notification's name.
    const QString& Text() const { return text_; }
    QWidget& Window() const { return window_; }

private:
    QWidget& window_;
    QString text_;
};

}  // namespace tavrolo::toolkit::qt
