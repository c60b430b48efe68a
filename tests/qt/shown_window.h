// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "ctimers.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"

namespace tavrolo::testing {

// The clock's window shown by the Qt backing as the program shows it, on a
// time of day that moves only when told. The tick fires only when a test
// fires it, never from Qt's timer.
class ShownWindow {
public:
    ShownWindow()
        : form_(std::make_unique<CTimers>(time_)),
          backing_(std::make_unique<toolkit::qt::WindowBacking>(form_->Controls().CTimers)) {
        form_->Initialize();
        backing_->Show();
        for (QTimer* timer : Top().findChildren<QTimer*>()) {
            timer->stop();
        }
    }
    ~ShownWindow() {
        // The backing lets go of the controls before they go.
        backing_.reset();
    }

    bool Exposed() { return QTest::qWaitForWindowExposed(&Top()); }

    // Moves the time of day on, fires the tick and lets the widgets paint
    // what it changed.
    void Tick(double seconds = 0.1) {
        time_.Advance(seconds);
        c().CTime.Fire();
        QCoreApplication::processEvents();
    }

    window::CTimersControls& c() { return form_->Controls(); }
    const clock::WindowVariables& Variables() const { return form_->Variables(); }
    QWidget& Top() { return backing_->TopLevel(); }
    // The widget that shows `control`, found as a user's tools find it: by
    // the control's name, which the backing gives the widget.
    QWidget* WidgetOf(const toolkit::Control& control) const {
        const QString name = QString::fromStdString(control.QualifiedName());
        QWidget& top = backing_->TopLevel();
        return top.objectName() == name ? &top : top.findChild<QWidget*>(name);
    }
    template <typename W>
    W* Widget(const toolkit::Control& control) const {
        return qobject_cast<W*>(WidgetOf(control));
    }

private:
    toolkit::FakeTimeOfDay time_{36000};
    std::unique_ptr<CTimers> form_;
    std::unique_ptr<toolkit::qt::WindowBacking> backing_;
};

// A test class whose every test function starts on a freshly shown window.
class ShownWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<ShownWindow>();
        QVERIFY(window_->Exposed());
    }
    void cleanup() { window_.reset(); }

protected:
    ShownWindow& w() { return *window_; }
    window::CTimersControls& c() { return window_->c(); }

private:
    std::unique_ptr<ShownWindow> window_;
};

}  // namespace tavrolo::testing
