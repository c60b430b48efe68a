// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/close_question.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <utility>

namespace tavrolo::desktop {

namespace {

const char* const kQuestion = "A game is on. Close the clock?";
const char* const kWhatIsLost = "The game's times are not kept.";
// Alt+K and Alt+C answer from the keyboard.
const char* const kKeepPlaying = "&Keep Playing";
const char* const kClose = "&Close";

}  // namespace

CloseQuestion::CloseQuestion(QWidget& window, std::function<bool()> gameOn)
    : window_(window), gameOn_(std::move(gameOn)) {
    window_.installEventFilter(this);
}

CloseQuestion::~CloseQuestion() { window_.removeEventFilter(this); }

bool CloseQuestion::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::Close || answeredClose_ || !gameOn_()) {
        return false;
    }
    event->ignore();
    Ask();
    return true;
}

// Shown without a nested event loop, which would hold the clock's timer
// inside this call; the window waits for the answer, the clock does not.
void CloseQuestion::Ask() {
    if (question_) {
        question_->raise();
        question_->activateWindow();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, window_.windowTitle(),
                                QString::fromUtf8(kQuestion), QMessageBox::NoButton, &window_);
    box->setInformativeText(QString::fromUtf8(kWhatIsLost));
    QPushButton* keep = box->addButton(QString::fromUtf8(kKeepPlaying), QMessageBox::RejectRole);
    QPushButton* close = box->addButton(QString::fromUtf8(kClose), QMessageBox::AcceptRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Once the question has gone: the window closes after it, not under it.
    QObject::connect(box, &QDialog::finished, this, [this, box, close] {
        // Answered: the next close asks anew, though the box is not yet gone.
        question_.clear();
        if (box->clickedButton() == close) {
            answeredClose_ = true;
            window_.close();
        }
    });
    question_ = box;
    box->open();
}

}  // namespace tavrolo::desktop
