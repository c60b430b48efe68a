// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dark desktop theme, which reaches a Qt program as the
// application's palette: the window keeps every pixel of its design, from
// the first frame and when the theme changes while the clock runs, while a
// dialog it opens takes the desktop's colours.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <memory>

#include "shown_window.h"

namespace tavrolo {
namespace {

// A dark theme's palette as Qt's GTK platform theme gives Adwaita's dark
// variant: light text on dark grey.
QPalette DarkDesktop() {
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor face(0x32, 0x32, 0x32);
    QPalette dark(face, face);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return dark;
}

QImage Picture(testing::ShownWindow& w) { return w.Top().grab().toImage(); }

class DesktopThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QApplication::setPalette(QPalette());
        QVERIFY(Open());
        designed_ = Picture(*window_);
    }
    void cleanup() {
        window_.reset();
        QApplication::setPalette(QPalette());
    }

    void windowOpenedOnADarkThemeLooksAsDesigned() {
        window_.reset();
        QApplication::setPalette(DarkDesktop());
        QVERIFY(Open());
        QCOMPARE(Picture(*window_), designed_);
    }

    void windowKeepsItsLookWhenTheThemeTurnsDark() {
        QApplication::setPalette(DarkDesktop());
        QCoreApplication::processEvents();
        QCOMPARE(Picture(*window_), designed_);
    }

    // The dialog is a window of its own: the desktop's colours are its.
    void dialogTakesTheDesktopsColors() {
        QApplication::setPalette(DarkDesktop());
        window_->c().CTimers.ShowMessage("a message");
        auto* box = window_->Top().findChild<QMessageBox*>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->palette().color(QPalette::Window), DarkDesktop().color(QPalette::Window));
        QCOMPARE(box->palette().color(QPalette::WindowText),
                 DarkDesktop().color(QPalette::WindowText));
    }

private:
    // Opens a fresh window and tells whether it reached the screen.
    bool Open() {
        window_ = std::make_unique<testing::ShownWindow>();
        return window_->Exposed();
    }

    std::unique_ptr<testing::ShownWindow> window_;
    QImage designed_;
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::DesktopThemeTest)
#include "desktop_theme_test.moc"
