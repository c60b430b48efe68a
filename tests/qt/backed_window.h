// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/qt/window_backing.h"

namespace tavrolo::testing {

// A model window shown through the Qt backing as the program shows its own:
// the model is built first, the backing over its window, then the window's
// initialisation event is raised and the window shown. `Model` holds its
// window as `window`.
template <typename Model>
class BackedWindow {
public:
    template <typename... Args>
    explicit BackedWindow(Args&&... args)
        : model_(std::forward<Args>(args)...), backing_(model_.window) {
        // As in main: what the initialisation writes reaches the widgets
        // before the first paint, and before any timer fires.
        model_.window.Initialize();
        backing_.Show();
    }
    BackedWindow(const BackedWindow&) = delete;
    BackedWindow& operator=(const BackedWindow&) = delete;

    // Waits until the platform has put the window on the screen: before that
    // there is no focus, no painted pixel and no window to send keys to.
    bool Exposed() { return QTest::qWaitForWindowExposed(&Top()); }

    Model& model() { return model_; }
    const Model& model() const { return model_; }
    toolkit::qt::WindowBacking& Backing() { return backing_; }
    QWidget& Top() { return backing_.TopLevel(); }

    // The widget that shows `control`, found as a user's tools find it: by
    // the control's name, which the backing gives the widget.
    QWidget* WidgetOf(const toolkit::Control& control) {
        const QString name = QString::fromStdString(control.QualifiedName());
        QWidget& top = Top();
        return top.objectName() == name ? &top : top.findChild<QWidget*>(name);
    }
    template <typename W>
    W* Widget(const toolkit::Control& control) {
        return qobject_cast<W*>(WidgetOf(control));
    }

private:
    // Declared before the backing, so that it goes after it: the widgets
    // observe the controls until the backing is gone.
    Model model_;
    toolkit::qt::WindowBacking backing_;
};

}  // namespace tavrolo::testing
