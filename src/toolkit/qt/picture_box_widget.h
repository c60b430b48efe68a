#pragma once

#include <QWidget>

#include "toolkit/picture_box.h"

namespace tavrolo::toolkit::qt {

// Shows a picture box: its colour, its border and its shapes and lines,
// all read from the model at paint time, and hands mouse-button releases to
// the model in the box's own scale.
class PictureBoxWidget final : public QWidget {
public:
    PictureBoxWidget(PictureBox& box, QWidget* parent);

    // The box's scale on this widget, border excluded.
    QTransform Mapping() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintBorder(QPainter& painter) const;
    void PaintGraphic(QPainter& painter, const Control& graphic, const QTransform& mapping) const;

    PictureBox& box_;
};

}  // namespace tavrolo::toolkit::qt
