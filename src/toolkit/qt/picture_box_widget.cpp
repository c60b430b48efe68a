#include "toolkit/qt/picture_box_widget.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <ranges>

#include "toolkit/qt/look.h"
#include "toolkit/qt/scale_mapping.h"

namespace tavrolo::toolkit::qt {

namespace {

// Outlines and lines run through the centres of the pixels they touch.
constexpr qreal kHalfPixel = 0.5;

QPen GraphicPen(const Graphic& graphic, const QPalette& palette) {
    if (graphic.BorderWidth() <= 0) {
        return Qt::NoPen;
    }
    return QPen(ToQColor(graphic.BorderColor(), palette), graphic.BorderWidth(), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

QRectF ShapeRect(const Shape& shape, const QTransform& mapping) {
    QRectF r = mapping.mapRect(QRectF(shape.Left(), shape.Top(), shape.Width(), shape.Height()));
    if (shape.Kind() == ShapeKind::Circle) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r.adjusted(kHalfPixel, kHalfPixel, -kHalfPixel, -kHalfPixel);
}

// A screen reader takes a picture box for a picture, told by its name and
// description, rather than for a bare surface.
QAccessibleInterface* PictureBoxAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<PictureBoxWidget*>(object)) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool installed = [] {
        QAccessible::installFactory(PictureBoxAccessible);
        return true;
    }();
    (void)installed;
}

QTransform PictureBoxWidget::Mapping() const {
    return ScaleToPixels(box_.GetScale(), InnerArea(box_.Border(), QSizeF(size())));
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(box_.BackColor(), palette()));
    PaintBorder(painter);

    const QRectF inner = InnerArea(box_.Border(), QSizeF(size()));
    painter.setClipRect(inner);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform mapping = Mapping();
    // The model lists the front first; paint from the back.
    for (const Control* child : box_.Children() | std::views::reverse) {
        if (child->Visible()) {
            PaintGraphic(painter, *child, mapping);
        }
    }
}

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
    if (const auto* shape = dynamic_cast<const Shape*>(&child)) {
        painter.setPen(GraphicPen(*shape, palette()));
        painter.setBrush(shape->FillSolid() ? QBrush(ToQColor(shape->FillColor(), palette()))
                                            : QBrush(Qt::NoBrush));
        painter.drawEllipse(ShapeRect(*shape, mapping));
    } else if (const auto* line = dynamic_cast<const Line*>(&child)) {
        painter.setPen(GraphicPen(*line, palette()));
        const QPointF half(kHalfPixel, kHalfPixel);
        painter.drawLine(mapping.map(QPointF(line->X1(), line->Y1())) + half,
                         mapping.map(QPointF(line->X2(), line->Y2())) + half);
    }
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    const auto code = MouseButtonCode(event->button());
    if (!code) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF at = Mapping().inverted().map(event->position());
    box_.UserMouseUp(*code, ShiftState(event->modifiers()), static_cast<float>(at.x()),
                     static_cast<float>(at.y()));
}

}  // namespace tavrolo::toolkit::qt
