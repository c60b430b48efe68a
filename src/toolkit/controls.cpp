// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <utility>

namespace tavrolo::toolkit {

void Window::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    Raise(onInitialize_);
}

void Window::ShowMessage(std::string text) {
    messages_.push_back(std::move(text));
    Raise(onMessage_, messages_.back());
}

void Timer::Fire() {
    // A timer event is never re-entered: a firing that arrives while the
    // handler still runs is dropped, which the clock tolerates.
    if (!Enabled() || firing_ || !onTimer_) {
        return;
    }
    // Cleared however the handler ends, so that a handler that throws
    // does not stop the timer for good.
    struct Firing {
        bool& flag;
        explicit Firing(bool& f) : flag(f) { flag = true; }
        ~Firing() { flag = false; }
    } firing(firing_);
    onTimer_();
}

void CommandButton::UserClick() {
    if (Enabled() && onClick_) {
        onClick_();
    }
}

void CheckBox::UserClick() {
    if (!Enabled()) {
        return;
    }
    SetValue(value_ == 1 ? 0 : 1);
    Raise(onClick_);
}

void TextBox::SetText(std::string text) {
    Assign(text_, std::move(text), Property::Text);
    Raise(onChange_, Index());
}

void TextBox::Select(int start, int length) {
    selStart_ = start;
    selLength_ = length;
    Notify(Property::Selection);
}

void TextBox::UserType(std::string text) {
    if (Enabled()) {
        SetText(std::move(text));
    }
}

}  // namespace tavrolo::toolkit
