// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>
#include <unordered_map>

#include "toolkit/picture_box.h"

namespace tavrolo::toolkit::qt {

// Shows a picture box: its colour, its border and its shapes and lines,
// all read from the model at paint time, and hands mouse-button releases
// over the box to the model in the box's own scale.
class PictureBoxWidget final : public QWidget {
    Q_OBJECT

public:
    PictureBoxWidget(PictureBox& box, QWidget* parent);

    // The box's scale on this widget, border excluded.
    QTransform Mapping() const;

    // Schedules the repaint of what the model's last Property::Graphics
    // notice changed: where the graphic was last painted and where it is
    // now, or the whole box when the graphics' order changed.
    void ShowGraphicChange();

    // The pixels that `graphic` covers when painted where it now is, its
    // pen and antialiasing included; empty while it is hidden.
    QRect PaintedBounds(const Control& graphic) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The focus ring lies inside the border: only that part repaints.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The area inside the border, where the graphics and the focus ring lie.
    QRectF Inside() const;
    void Paint(QPaintEvent* event);
    void PaintBorder(QPainter& painter) const;
    void PaintGraphic(QPainter& painter, const Control& graphic, const QTransform& mapping) const;

    PictureBox& box_;
    // Where each graphic was when the box was last painted.
    std::unordered_map<const Control*, QRect> painted_;
};

}  // namespace tavrolo::toolkit::qt
