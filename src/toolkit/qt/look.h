// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <QString>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/pixels.h"

namespace tavrolo::toolkit::qt {

// A place in logical pixels as Qt names one.
QRect ToQRect(const PixelPlace& place);
// A place in twips as logical pixels, rounded as PixelPlaceOf rounds it.
QRect TwipsToPixels(float left, float top, float width, float height);

// A model colour on the screen; the desktop's roles come from `palette`.
QColor ToQColor(Color color, const QPalette& palette);

// The font as pixels at 96 dots per inch, so that the layout, designed in
// twips, does not depend on the screen's resolution. A face that is not
// installed gives way to its metric-compatible stand-in where there is one
// ("Courier New": Liberation Mono).
QFont ToQFont(const Font& font);

// `text` broken at blanks into lines no wider than `width` pixels, as far
// as its words allow.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace tavrolo::toolkit::qt
