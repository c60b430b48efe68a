// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/focus_frame.h"

#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tavrolo::toolkit::qt {

void PaintFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area,
                     const QColor& background) {
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = area;
    option.backgroundColor = background;
    // Styles draw on the painter as they find it; some stroke the rectangle
    // with the current brush, which the graphics left set to their fill.
    painter.save();
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(area, Qt::IntersectClip);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    painter.restore();
}

}  // namespace tavrolo::toolkit::qt
