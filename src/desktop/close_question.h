// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QMessageBox;
class QWidget;

namespace tavrolo::desktop {

// Asks before the clock's window closes on a game that is on, which would
// lose it: a close from the window manager (its close button, Alt+F4) then
// shows a standard question, which a screen reader reads, with "Keep
// Playing", the default and Escape's answer, and "Close". The question holds
// nothing up: the clock runs on while it is shown. With no game on the
// window closes at once.
class CloseQuestion final : public QObject {
public:
    // `gameOn` tells whether a game is on; `window` must outlive this.
    CloseQuestion(QWidget& window, std::function<bool()> gameOn);
    CloseQuestion(const CloseQuestion&) = delete;
    CloseQuestion& operator=(const CloseQuestion&) = delete;
    ~CloseQuestion() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ask();

    QWidget& window_;
    std::function<bool()> gameOn_;
    // The question on show, if it is.
    QPointer<QMessageBox> question_;
    // The players answered "Close": the next close goes through.
    bool answeredClose_ = false;
};

}  // namespace tavrolo::desktop
