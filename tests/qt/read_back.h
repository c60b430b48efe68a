// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the shown clock window back: the design's colours and the screen
// as it was last painted.
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "shown_window.h"
#include "toolkit/qt/design_palette.h"

namespace tavrolo::qt_testing {

// The design's colours as they show on the screen.
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
// Lines and shape outlines without a colour of their own, as on White's
// dial, take the desktop's window text colour.
inline QRgb DefaultGraphicsColor() {
    return toolkit::qt::DesignPalette().color(QPalette::Text).rgb();
}

// Runs what the model's writes have scheduled: posted updates, paints.
inline void Settle() { QCoreApplication::processEvents(); }

// A widget as it was last painted on the screen, partial repaints included,
// unlike grab(), which paints the widget afresh. The offscreen platform
// gives the window in logical pixels whatever the device-pixel ratio.
inline QImage OnScreen(testing::ShownWindow& w, const QWidget& widget) {
    const QImage window = w.Top().screen()->grabWindow(w.Top().winId()).toImage();
    return window.copy(QRect(widget.mapTo(&w.Top(), QPoint(0, 0)), widget.size()))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace tavrolo::qt_testing
