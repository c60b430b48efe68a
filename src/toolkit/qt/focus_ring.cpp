// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/focus_ring.h"

#include <QApplication>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace tavrolo::toolkit::qt {

namespace {

// The relative luminance of a colour on an sRGB screen, as WCAG defines it.
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// Black and white contrast equally with a color of this luminance:
// (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
const double kEqualContrast = std::sqrt(0.05 * 1.05) - 0.05;

// Fills the `width` outermost pixels of `area` all round.
void FillOutline(QPainter& painter, const QRect& area, int width, const QColor& color) {
    const QRegion outline = QRegion(area) - QRegion(area.adjusted(width, width, -width, -width));
    for (const QRect& part : outline) {
        painter.fillRect(part, color);
    }
}

}  // namespace

void PaintFocusRing(QPainter& painter, const QRect& inside, const QColor& background) {
    const bool light = Luminance(background) > kEqualContrast;
    const QColor band = light ? QColor(Qt::black) : QColor(Qt::white);
    const QColor line = light ? QColor(Qt::white) : QColor(Qt::black);
    const QRect within =
        inside.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    FillOutline(painter, inside, kFocusRingWidth, band);
    FillOutline(painter, within, 1, line);
    painter.restore();
}

int BorderWidth(const QLineEdit& edit) {
    return edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit)
                           : 0;
}

int BorderWidth(const QPushButton& button) {
    return button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

int BorderWidth(const QCheckBox&) { return 0; }

}  // namespace tavrolo::toolkit::qt
