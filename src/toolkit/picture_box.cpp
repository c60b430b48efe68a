// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_box.h"

namespace tavrolo::toolkit {

namespace {

float BorderTwips(BorderStyle border) {
    return static_cast<float>(BorderPixels(border)) * kTwipsPerPixel;
}

// A coordinate of one scale in another; both scales span the same inner area.
float Reexpress(float v, float fromOrigin, float fromSpan, float toOrigin, float toSpan) {
    const double fraction = (static_cast<double>(v) - fromOrigin) / fromSpan;
    return static_cast<float>(fraction * toSpan + toOrigin);
}

}  // namespace

float PictureBox::InnerWidthTwips() const { return Width() - 2 * BorderTwips(border_); }
float PictureBox::InnerHeightTwips() const { return Height() - 2 * BorderTwips(border_); }

void PictureBox::ResetScaleToTwips() {
    scale_ = Scale{0, 0, InnerWidthTwips(), InnerHeightTwips()};
    Notify(Property::Scale);
}

void PictureBox::SetScaleLeft(float v) { SetScaleField(&Scale::left, v); }
void PictureBox::SetScaleTop(float v) { SetScaleField(&Scale::top, v); }
void PictureBox::SetScaleWidth(float v) { SetScaleField(&Scale::width, v); }
void PictureBox::SetScaleHeight(float v) { SetScaleField(&Scale::height, v); }

void PictureBox::SetScaleField(float Scale::*field, float v) {
    Scale next = scale_;
    next.*field = v;
    Rescale(next);
}

void PictureBox::Rescale(const Scale& next) {
    for (Control* child : children_) {
        if (Graphic* graphic = AsGraphic(*child)) {
            graphic->Rescale(scale_, next);
        }
    }
    scale_ = next;
    Notify(Property::Scale);
}

void PictureBox::UserMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    if (Enabled() && onMouseUp_) {
        onMouseUp_(button, shift, x, y);
    }
}

void PictureBox::UserKeyTap(std::int16_t button) {
    UserMouseUp(button, 0, scale_.left + scale_.width / 2, scale_.top + scale_.height / 2);
}

void PictureBox::GraphicChanged(const Control* graphic) {
    const Control* outer = changedGraphic_;
    changedGraphic_ = graphic;
    Notify(Property::Graphics);
    changedGraphic_ = outer;
}

void Graphic::ZOrder(int position) {
    if (Parent() != nullptr) {
        Parent()->SetZOrder(*this, position);
    }
}

void Graphic::Notify(Property property) {
    Control::Notify(property);
    if (Parent() != nullptr) {
        Parent()->GraphicChanged(this);
    }
}

void Shape::Rescale(const Scale& from, const Scale& to) {
    left_ = Reexpress(left_, from.left, from.width, to.left, to.width);
    top_ = Reexpress(top_, from.top, from.height, to.top, to.height);
    width_ = Reexpress(width_, 0, from.width, 0, to.width);
    height_ = Reexpress(height_, 0, from.height, 0, to.height);
}

void Line::Rescale(const Scale& from, const Scale& to) {
    x1_ = Reexpress(x1_, from.left, from.width, to.left, to.width);
    x2_ = Reexpress(x2_, from.left, from.width, to.left, to.width);
    y1_ = Reexpress(y1_, from.top, from.height, to.top, to.height);
    y2_ = Reexpress(y2_, from.top, from.height, to.top, to.height);
}

}  // namespace tavrolo::toolkit
