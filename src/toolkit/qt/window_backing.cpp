// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/window_backing.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "toolkit/qt/accessible.h"
#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/design_palette.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/to_qstring.h"
#include "toolkit/qt/window_input.h"

namespace tavrolo::toolkit::qt {

namespace {

constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// A label lies behind every control of its container that has a window of
// its own, whatever the stacking order says; no other kind with a widget
// does.
bool LiesBehindWindowedControls(const Control* control) {
    switch (control->GetKind()) {
        case Kind::Label:
            return true;
        case Kind::Window:
        case Kind::Timer:
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::TextBox:
        case Kind::Frame:
        case Kind::PictureBox:
        case Kind::Shape:
        case Kind::Line:
            break;
    }
    return false;
}

}  // namespace

WindowBacking::WindowBacking(Window& window) : window_(window), top_(std::make_unique<QWidget>()) {
    InstallAccessibleInterfaces();
    top_->setObjectName(ToQString(window_.QualifiedName()));
    top_->setWindowFlags(kFixedWindow);
    top_->setAutoFillBackground(true);
    // The window and, through it, every control keep the design's colours
    // on any desktop theme.
    top_->setPalette(DesignPalette());
    for (Property property : {Property::Font, Property::Place, Property::Caption,
                              Property::BackColor, Property::ToolTip, Property::AccessibleName}) {
        ApplyWindow(property);
    }
    window_.SetObserver([this](Property property) { ApplyWindow(property); });
    window_.OnMessage([this](const std::string& text) { ShowMessage(text); });
    announcer_ = new Announcer(*top_);
    window_.OnAnnouncement(
        [this](const std::string& text) { announcer_->Announce(ToQString(text)); });

    BuildChildren(window_, *top_);
    SetTabOrder();
    focusTracking_ = QObject::connect(qApp, &QApplication::focusChanged, top_.get(),
                                      [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

WindowBacking::~WindowBacking() {
    input_.reset();
    QObject::disconnect(focusTracking_);
    window_.SetObserver(nullptr);
    window_.OnMessage(nullptr);
    window_.OnAnnouncement(nullptr);
    for (auto& [widget, control] : controls_) {
        ReleaseControlWidget(*control);
    }
    for (auto& [timer, qtimer] : timers_) {
        timer->SetObserver(nullptr);
    }
}

QWidget* WindowBacking::WidgetOf(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void WindowBacking::ApplyWindow(Property property) {
    ShowWidgetTexts(window_, *top_, property);
    switch (property) {
        case Property::Place: {
            const QRect client = ToQRect(ClientAreaPixels(window_));
            top_->setFixedSize(client.size());
            top_->setGeometry(client);
            break;
        }
        case Property::Caption:
            top_->setWindowTitle(ToQString(window_.Caption()));
            break;
        case Property::BackColor: {
            QPalette palette = top_->palette();
            palette.setColor(QPalette::Window, ToQColor(window_.BackColor(), DesignPalette()));
            top_->setPalette(palette);
            break;
        }
        case Property::Focus:
            top_->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
}

// What the backing makes of each kind of control.
void WindowBacking::BuildChildren(const Container& container, QWidget& parent) {
    for (Control* child : container.Children()) {
        switch (child->GetKind()) {
            case Kind::Timer:
                BuildTimer(static_cast<Timer&>(*child));
                break;
            case Kind::CommandButton:
                Keep(*child, CreateCommandButton(static_cast<CommandButton&>(*child), parent));
                break;
            case Kind::CheckBox:
                Keep(*child, CreateCheckBox(static_cast<CheckBox&>(*child), parent));
                break;
            case Kind::TextBox:
                Keep(*child, CreateTextBox(static_cast<TextBox&>(*child), parent));
                break;
            case Kind::Label:
                Keep(*child, CreateLabel(static_cast<Label&>(*child), parent));
                break;
            case Kind::Frame: {
                auto& frame = static_cast<Frame&>(*child);
                BuildChildren(frame, Keep(frame, CreateFrame(frame, parent)));
                break;
            }
            case Kind::PictureBox: {
                auto& box = static_cast<PictureBox&>(*child);
                BuildChildren(box, Keep(box, CreatePictureBox(box, parent)));
                break;
            }
            // Shapes and lines are painted by their picture box; the one
            // window is the top level, never a child.
            case Kind::Shape:
            case Kind::Line:
            case Kind::Window:
                break;
        }
    }
    Stack(container);
}

QWidget& WindowBacking::Keep(Control& control, QWidget* widget) {
    widgets_.emplace(&control, widget);
    controls_.emplace(widget, &control);
    return *widget;
}

// Children() lists the front first, and windowed controls lie in front of
// the labels; raising from the back leaves the first windowed control on top.
void WindowBacking::Stack(const Container& container) const {
    const std::vector<Control*>& frontToBack = container.Children();
    std::vector<const Control*> backToFront;
    std::copy_if(frontToBack.rbegin(), frontToBack.rend(), std::back_inserter(backToFront),
                 LiesBehindWindowedControls);
    std::copy_if(frontToBack.rbegin(), frontToBack.rend(), std::back_inserter(backToFront),
                 [](const Control* child) { return !LiesBehindWindowedControls(child); });
    for (const Control* child : backToFront) {
        if (QWidget* widget = WidgetOf(*child)) {
            widget->raise();
        }
    }
}

void WindowBacking::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> ordered;
    for (const auto& [control, widget] : widgets_) {
        if (control->TabIndex() >= 0 && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            ordered.emplace_back(control->TabIndex(), widget);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    tabOrder_.clear();
    for (const auto& [tabIndex, widget] : ordered) {
        if (!tabOrder_.empty()) {
            QWidget::setTabOrder(tabOrder_.back(), widget);
        }
        tabOrder_.push_back(widget);
    }
}

void WindowBacking::BuildTimer(Timer& timer) {
    auto* qtimer = new QTimer(top_.get());
    qtimer->setObjectName(ToQString(timer.QualifiedName()));
    QObject::connect(qtimer, &QTimer::timeout, qtimer,
                     [&timer] { Guarded(timer, "timer", [&timer] { timer.Fire(); }); });
    timers_.emplace_back(&timer, qtimer);
    timer.SetObserver([this, &timer, qtimer](Property property) {
        // A new period takes effect at once, as the timer is armed again.
        const bool armed = property == Property::Enabled || property == Property::Interval;
        if (armed && shown_) {
            StartTimer(timer, *qtimer);
        }
    });
}

// A timer of no interval never fires.
void WindowBacking::StartTimer(const Timer& timer, QTimer& qtimer) const {
    if (timer.Enabled() && timer.Interval() > 0) {
        qtimer.start(timer.Interval());
    } else {
        qtimer.stop();
    }
}

void WindowBacking::Show() {
    top_->show();
    input_ = std::make_unique<WindowInput>(window_, *top_);
    QWidget* first = nullptr;
    if (window_.FocusedControl() != nullptr) {
        first = WidgetOf(*window_.FocusedControl());
    }
    if (first == nullptr) {
        const auto it = std::find_if(tabOrder_.begin(), tabOrder_.end(), [](const QWidget* w) {
            return w->isEnabled() && w->isVisible();
        });
        first = it == tabOrder_.end() ? nullptr : *it;
    }
    if (first != nullptr) {
        first->setFocus(Qt::TabFocusReason);
        FocusMoved(first);
    }
    shown_ = true;
    for (auto& [timer, qtimer] : timers_) {
        StartTimer(*timer, *qtimer);
    }
}

void WindowBacking::BringToFront() {
    if (!shown_) {
        return;
    }
    if (top_->isMinimized()) {
        top_->setWindowState(top_->windowState() & ~Qt::WindowMinimized);
    }
    top_->show();
    top_->raise();
    top_->activateWindow();
}

// The message does not hold up the handler that shows it: a nested event
// loop would let the timer run inside that handler.
void WindowBacking::ShowMessage(const std::string& text) {
    auto* box = new QMessageBox(QMessageBox::Information, top_->windowTitle(), ToQString(text),
                                QMessageBox::Ok, top_.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void WindowBacking::FocusMoved(QWidget* now) {
    const auto it = controls_.find(now);
    if (it != controls_.end()) {
        Guarded(*it->second, "focus", [this, it] { window_.SetFocusedControl(it->second); });
    }
}

}  // namespace tavrolo::toolkit::qt
