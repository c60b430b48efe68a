// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/controls.h"

namespace tavrolo::toolkit {

Control::Control(const Control& other)
    : left_(other.left_),
      top_(other.top_),
      width_(other.width_),
      height_(other.height_),
      kind_(other.kind_),
      name_(other.name_),
      tag_(other.tag_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      tabIndex_(other.tabIndex_),
      font_(other.font_),
      toolTip_(other.toolTip_),
      accessibleName_(other.accessibleName_) {}

std::string Control::QualifiedName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(float left, float top, std::optional<float> width, std::optional<float> height) {
    const float newWidth = width.value_or(width_);
    const float newHeight = height.value_or(height_);
    if (left == left_ && top == top_ && newWidth == width_ && newHeight == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    width_ = newWidth;
    height_ = newHeight;
    Notify(Property::Place);
}

void Control::SetTabIndex(int tabIndex) {
    if (tabIndex == tabIndex_) {
        return;
    }
    if (observer_) {
        throw std::logic_error(QualifiedName() +
                               ": the tab order is fixed once the window is built");
    }
    tabIndex_ = tabIndex;
}

void Control::SetFocus() {
    Control* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    if (Window* window = As<Window>(top)) {
        window->SetFocusedControl(this);
    }
    Notify(Property::Focus);
}

void Control::Notify(Property property) {
    if (observer_) {
        observer_(property);
    }
}

void Container::Adopt(Control& child) { child.parent_ = this; }

void Container::AddChild(Control& child) {
    Adopt(child);
    children_.push_back(&child);
}

void Container::AddChildInFront(Control& child) {
    Adopt(child);
    children_.insert(children_.begin(), &child);
}

void Container::SetZOrder(Control& child, int position) {
    const auto it = std::find(children_.begin(), children_.end(), &child);
    if (it == children_.end()) {
        return;
    }
    children_.erase(it);
    if (position == 0) {
        children_.insert(children_.begin(), &child);
    } else {
        children_.push_back(&child);
    }
    GraphicChanged(nullptr);
}

}  // namespace tavrolo::toolkit
