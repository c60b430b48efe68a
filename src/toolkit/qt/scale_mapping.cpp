// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/scale_mapping.h"

namespace tavrolo::toolkit::qt {

QRectF InnerArea(BorderStyle border, const QSizeF& widgetSize) {
    const qreal b = BorderPixels(border);
    return QRectF(b, b, widgetSize.width() - 2 * b, widgetSize.height() - 2 * b);
}

QTransform ScaleToPixels(const Scale& scale, const QRectF& inner) {
    // A scale of no extent maps nothing sensibly; keep the mapping invertible.
    const qreal width = scale.width != 0 ? scale.width : 1;
    const qreal height = scale.height != 0 ? scale.height : 1;
    const qreal sx = inner.width() / width;
    const qreal sy = inner.height() / height;
    return QTransform(sx, 0, 0, sy, inner.left() - scale.left * sx, inner.top() - scale.top * sy);
}

std::optional<std::int16_t> MouseButtonCode(Qt::MouseButton button) {
    // Qt numbers its buttons as powers of two in the same order, left first.
    const auto bit = static_cast<unsigned>(button);
    if (bit == 0 || bit > 0x4000u) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(bit);
}

std::int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier) {
        state |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        state |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        state |= 4;
    }
    return state;
}

}  // namespace tavrolo::toolkit::qt
