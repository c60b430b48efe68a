// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls.h"

class QTimer;

namespace tavrolo::toolkit::qt {

class Announcer;
class WindowInput;

// Shows a model window on the screen with Qt Widgets. It walks the
// window's containers and gives every control a widget at its place, in
// the model's stacking and tab order; the window's timers become QTimers.
// Each widget and QTimer carries its control's name as its objectName
// ("CbAvvia", "TnT1(0)"). From then on the model drives the widgets
// through its observers, and the user's input on the widgets, the timers'
// firings and the paints reach the model through the one guard of
// guard.h: a fault in the model ends that one call and the window goes on.
//
// The widgets are made for the controls that exist when the backing is
// built; shapes and lines may come and go later, since their picture box
// paints whatever it holds. The model must outlive the backing.
class WindowBacking final {
public:
    explicit WindowBacking(Window& window);
    WindowBacking(const WindowBacking&) = delete;
    WindowBacking& operator=(const WindowBacking&) = delete;
    ~WindowBacking();

    QWidget& TopLevel() { return *top_; }
    // The widget that shows `control`, or nullptr if it has none.
    QWidget* WidgetOf(const Control& control) const;

    // Opens the window with the focus in the control the program asked for,
    // else in the first control of the tab order that can take it, and
    // starts the timers; the window's keys and mouse buttons reach the model
    // from then on.
    void Show();

    // Brings the shown window to the front with the keyboard, out of its
    // icon if it was minimised, as far as the window manager lets a program
    // do so. The window's state and its controls are not touched.
    void BringToFront();

private:
    void ApplyWindow(Property property);
    void BuildChildren(const Container& container, QWidget& parent);
    // Records `widget` as the one that shows `control`.
    QWidget& Keep(Control& control, QWidget* widget);
    void BuildTimer(Timer& timer);
    void Stack(const Container& container) const;
    void SetTabOrder();
    void StartTimer(const Timer& timer, QTimer& qtimer) const;
    void ShowMessage(const std::string& text);
    void FocusMoved(QWidget* now);

    Window& window_;
    std::unique_ptr<QWidget> top_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const QWidget*, Control*> controls_;
    std::vector<QWidget*> tabOrder_;
    std::vector<std::pair<Timer*, QTimer*>> timers_;
    QMetaObject::Connection focusTracking_;
    std::unique_ptr<WindowInput> input_;
    Announcer* announcer_ = nullptr;
    bool shown_ = false;
};

}  // namespace tavrolo::toolkit::qt
