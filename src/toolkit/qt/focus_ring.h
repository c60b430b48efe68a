// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>

namespace tavrolo::toolkit::qt {

// The ring that shows which control holds the keyboard focus, so that it
// can be seen from across the table. It lies just inside the control's
// border and is drawn over whatever the control shows there: a band
// kFocusRingWidth pixels wide in black or white, whichever stands out more
// from `background`, the colour the control is filled with, and inside it
// a line of the other one, which keeps the band clear of the control's
// digits, caption or hands. The better of black and white contrasts at
// least 4.58:1 (the square root of 21) with any colour, so every pixel of
// the band changes by that much against the control as designed. Nothing is drawn outside `inside`.
inline constexpr int kFocusRingWidth = 2;
void PaintFocusRing(QPainter& painter, const QRect& inside, const QColor& background);

// How wide the border of each standard widget that takes the focus is: its
// focus ring lies inside it.
int BorderWidth(const QLineEdit& edit);
int BorderWidth(const QPushButton& button);
int BorderWidth(const QCheckBox& box);

// A standard widget that shows its focus by the ring, whatever gave it the
// focus: the keyboard, the mouse, or the window opening with it. The ring
// lies on the colour of the widget's background role.
template <typename Base>
class FocusRinged final : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        if (this->hasFocus()) {
            QPainter painter(this);
            PaintFocusRing(painter, Inside(), this->palette().color(this->backgroundRole()));
        }
    }
    // A widget repaints on its own only what its style changes with the focus.
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        this->update(Inside());
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        this->update(Inside());
    }

private:
    // The readout boxes overlap their neighbours by a pixel, and the one
    // behind shows its ring on the part that is not covered.
    QRect Inside() const {
        const int border = BorderWidth(static_cast<const Base&>(*this));
        return this->rect().adjusted(border, border, -border, -border) &
               this->visibleRegion().boundingRect();
    }
};

}  // namespace tavrolo::toolkit::qt
