// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_scale.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace tavrolo::desktop {

namespace {

constexpr double kHundredths = 100;
constexpr char kQtScaleFactor[] = "QT_SCALE_FACTOR";
// Enough digits to give Qt the factor as the user wrote it.
constexpr int kFactorDigits = 15;

}  // namespace

std::optional<WindowScale> ReadScale(std::string_view value) {
    const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    if (text == QLatin1String("fit")) {
        return WindowScale{WindowScale::Kind::FitScreen, 1};
    }
    bool read = false;
    // In the C locale whatever the user's, as the manual page writes it;
    // NaN fails both comparisons, an infinity the second.
    const double factor = text.toDouble(&read);
    if (!read || !(factor >= kSmallestScale && factor <= kLargestScale)) {
        return std::nullopt;
    }
    return WindowScale{WindowScale::Kind::Factor, factor};
}

FitPlacement FitInto(const QRect& freeArea, const QMargins& frame, const QSize& design,
                     const QPoint& screenOrigin) {
    const QRect room = freeArea.marginsRemoved(frame);
    const double largest = std::min(static_cast<double>(room.width()) / design.width(),
                                    static_cast<double>(room.height()) / design.height());
    // Whole hundredths, so that rounding the scaled size never takes the
    // window past the free area's edge.
    const double factor =
        std::clamp(std::floor(largest * kHundredths) / kHundredths, kSmallestScale, kLargestScale);
    const QSizeF scaled = QSizeF(design) * factor;
    // A window too large even as designed keeps its title bar on the screen.
    const QPointF corner(room.left() + std::max(0.0, (room.width() - scaled.width()) / 2),
                         room.top() + std::max(0.0, (room.height() - scaled.height()) / 2));
    // Qt scales a place from the screen's top-left corner.
    const QPointF fromOrigin = (corner - QPointF(screenOrigin)) / factor;
    return {factor, screenOrigin + QPoint(static_cast<int>(std::lround(fromOrigin.x())),
                                          static_cast<int>(std::lround(fromOrigin.y())))};
}

ScaledQt::ScaledQt(double factor) {
    if (qEnvironmentVariableIsSet(kQtScaleFactor)) {
        before_ = qgetenv(kQtScaleFactor);
    }
    qputenv(kQtScaleFactor, QByteArray::number(factor, 'g', kFactorDigits));
}

ScaledQt::~ScaledQt() {
    if (before_) {
        qputenv(kQtScaleFactor, *before_);
    } else {
        qunsetenv(kQtScaleFactor);
    }
}

}  // namespace tavrolo::desktop
