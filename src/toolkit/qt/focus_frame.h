// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace tavrolo::toolkit::qt {

// Paints the style's focus rectangle over `area` while `widget` holds the
// keyboard focus, and nothing otherwise. `background` is the colour the
// rectangle lies on, for styles that pick a contrasting one. The style
// decides when a focus is shown: Fusion, for one, shows it only once the
// keyboard has moved the focus in that window, as on its buttons.
void PaintFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area,
                     const QColor& background);

}  // namespace tavrolo::toolkit::qt
