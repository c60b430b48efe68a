// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <Qt>
#include <cstdint>
#include <optional>

#include "toolkit/control.h"
#include "toolkit/picture_box.h"

namespace tavrolo::toolkit::qt {

// The part of a picture box's widget inside its border.
QRectF InnerArea(BorderStyle border, const QSizeF& widgetSize);

// Maps a picture box's scale onto its inner area: (ScaleLeft, ScaleTop) to
// the inner top-left corner, ScaleWidth and ScaleHeight units across it.
// Points land on pixel edges. Its inverse maps the mouse back into the scale.
QTransform ScaleToPixels(const Scale& scale, const QRectF& inner);

// A mouse button as the mouse-up event codes it: 1 left, 2 right, 4 middle,
// and each further button Qt knows its own power of two while that fits a
// 16-bit code; nothing for buttons beyond those.
std::optional<std::int16_t> MouseButtonCode(Qt::MouseButton button);

// The shift state of a mouse event: 1 Shift, 2 Ctrl, 4 Alt, added up.
std::int16_t ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace tavrolo::toolkit::qt
