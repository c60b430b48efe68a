// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/picture_box_widget.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "toolkit/qt/focus_ring.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/scale_mapping.h"

namespace tavrolo::toolkit::qt {

namespace {

// Outlines and lines run through the centres of the pixels they touch.
constexpr qreal kHalfPixel = 0.5;
// Antialiasing may tint one pixel beyond the pen's edge.
constexpr qreal kAntialiasMargin = 1;

QPen GraphicPen(const Graphic& graphic, const QPalette& palette) {
    if (graphic.BorderWidth() <= 0) {
        return Qt::NoPen;
    }
    return QPen(ToQColor(graphic.BorderColor(), palette), graphic.BorderWidth(), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

QRectF ShapeRect(const Shape& shape, const QTransform& mapping) {
    QRectF r = mapping.mapRect(QRectF(shape.Left(), shape.Top(), shape.Width(), shape.Height()));
    if (shape.GetShapeKind() == ShapeKind::Circle) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r.adjusted(kHalfPixel, kHalfPixel, -kHalfPixel, -kHalfPixel);
}

struct LineEnds {
    QPointF from, to;
};

// A point of the box's scale on the pixel grid: a line of odd width is
// crisp along the centres of the pixels, one of even width along their
// edges. Points are taken to the pixel they fall in, so that a one-pixel
// hand from the dial's centre fills one row of pixels rather than two at
// half strength, whether the centre lies on a pixel's edge or inside it.
QPointF OnPixelGrid(const QPointF& point, int penWidth) {
    const qreal offset = penWidth % 2 == 1 ? kHalfPixel : 2 * kHalfPixel;
    return {std::floor(point.x()) + offset, std::floor(point.y()) + offset};
}

LineEnds LinePoints(const Line& line, const QTransform& mapping) {
    return {OnPixelGrid(mapping.map(QPointF(line.X1(), line.Y1())), line.BorderWidth()),
            OnPixelGrid(mapping.map(QPointF(line.X2(), line.Y2())), line.BorderWidth())};
}

// The pixels a graphic's pen strokes, its width and antialiasing included.
QRect PenBounds(const Graphic& graphic, const QRectF& outline) {
    if (!graphic.Visible()) {
        return {};
    }
    const qreal margin = std::max(graphic.BorderWidth(), 0) / 2.0 + kAntialiasMargin;
    return outline.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// What the box paints of a control in it: `onShape` or `onLine` is called
// with the shape or the line that `control` is. Any other control in a box
// is no part of its drawing and gives the default of their result.
template <typename OnShape, typename OnLine>
auto OnGraphic(const Control& control, OnShape&& onShape, OnLine&& onLine) {
    using Result = decltype(onShape(std::declval<const Shape&>()));
    const std::optional<GraphicKind> graphic = GraphicKindOf(control.GetKind());
    if (!graphic) {
        return Result();
    }
    switch (*graphic) {
        case GraphicKind::Shape:
            return onShape(static_cast<const Shape&>(control));
        case GraphicKind::Line:
            return onLine(static_cast<const Line&>(control));
    }
    return Result();
}

QRect Bounds(const Control& control, const QTransform& mapping) {
    return OnGraphic(
        control,
        [&mapping](const Shape& shape) {
            return PenBounds(shape, ShapeRect(shape, mapping).normalized());
        },
        [&mapping](const Line& line) {
            const LineEnds ends = LinePoints(line, mapping);
            return PenBounds(line, QRectF(ends.from, ends.to).normalized());
        });
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QTransform PictureBoxWidget::Mapping() const { return ScaleToPixels(box_.GetScale(), Inside()); }

QRect PictureBoxWidget::PaintedBounds(const Control& graphic) const {
    return Bounds(graphic, Mapping());
}

// Every tick sets the hands, and a hand that moves leaves the other hands
// and the dial's hundred-odd ticks as they were: only the moved graphic's
// old and new places need painting.
void PictureBoxWidget::ShowGraphicChange() {
    const Control* graphic = box_.ChangedGraphic();
    if (graphic == nullptr) {
        update();
        return;
    }
    const auto was = painted_.find(graphic);
    const QRect before = was == painted_.end() ? QRect() : was->second;
    const QRect now = PaintedBounds(*graphic);
    if (!before.isEmpty()) {
        update(before);
    }
    if (!now.isEmpty()) {
        update(now);
    }
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    Guarded(box_, "paint", [this, event] { Paint(event); });
}

void PictureBoxWidget::Paint(QPaintEvent* event) {
    QPainter painter(this);
    const QColor background = ToQColor(box_.BackColor(), palette());
    painter.fillRect(rect(), background);
    PaintBorder(painter);

    const QRectF inner = Inside();
    painter.setClipRect(inner);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform mapping = Mapping();
    // The model lists the front first; paint from the back.
    painted_.clear();
    const std::vector<Control*>& children = box_.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control* child = *it;
        const QRect bounds = Bounds(*child, mapping);
        if (bounds.isEmpty()) {
            continue;
        }
        painted_[child] = bounds;
        if (event->region().intersects(bounds)) {
            PaintGraphic(painter, *child, mapping);
        }
    }
    if (hasFocus()) {
        PaintFocusRing(painter, inner.toRect(), background);
    }
}

QRectF PictureBoxWidget::Inside() const { return InnerArea(box_.Border(), QSizeF(size())); }

void PictureBoxWidget::focusInEvent(QFocusEvent*) { update(Inside().toRect()); }

void PictureBoxWidget::focusOutEvent(QFocusEvent*) { update(Inside().toRect()); }

void PictureBoxWidget::PaintBorder(QPainter& painter) const {
    switch (box_.Border()) {
        case BorderStyle::None:
            break;
        case BorderStyle::FixedSingle:
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            break;
        case BorderStyle::Sunken:
            qDrawWinPanel(&painter, rect(), palette(), true);
            break;
    }
}

void PictureBoxWidget::PaintGraphic(QPainter& painter, const Control& child,
                                    const QTransform& mapping) const {
    OnGraphic(
        child,
        [this, &painter, &mapping](const Shape& shape) {
            painter.setPen(GraphicPen(shape, palette()));
            painter.setBrush(shape.FillSolid() ? QBrush(ToQColor(shape.FillColor(), palette()))
                                               : QBrush(Qt::NoBrush));
            painter.drawEllipse(ShapeRect(shape, mapping));
        },
        [this, &painter, &mapping](const Line& line) {
            painter.setPen(GraphicPen(line, palette()));
            const LineEnds ends = LinePoints(line, mapping);
            painter.drawLine(ends.from, ends.to);
        });
}

// Qt hands the release to the widget that took the press, wherever the
// pointer is by then. Like a button, the box counts only a release over
// itself: a press dragged off it and let go elsewhere does nothing.
void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    const auto code = MouseButtonCode(event->button());
    if (!code || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF at = Mapping().inverted().map(event->position());
    Guarded(box_, "mouse up", [this, &code, &at, event] {
        box_.UserMouseUp(*code, ShiftState(event->modifiers()), static_cast<float>(at.x()),
                         static_cast<float>(at.y()));
    });
}

}  // namespace tavrolo::toolkit::qt
