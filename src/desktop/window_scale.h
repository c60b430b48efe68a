// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>

namespace tavrolo::desktop {

// How large the window is drawn, as on a screen of `factor` device pixels to
// the pixel it is designed in, or as large as the screen holds it.
struct WindowScale {
    enum class Kind { Factor, FitScreen };
    Kind kind = Kind::Factor;
    double factor = 1;  // Kind::Factor only
};

// Below the design's size the window's one-pixel lines would thin out; far
// above it, no screen has room for it.
inline constexpr double kSmallestScale = 1;
inline constexpr double kLargestScale = 8;

// The value of --scale: a factor from kSmallestScale to kLargestScale, read
// with a period as the decimal point ("1.5", "2"), or "fit". Empty for
// anything else.
std::optional<WindowScale> ReadScale(std::string_view value);

// Where and how large the window opens to fit the screen.
struct FitPlacement {
    double factor = 1;
    // The client area's top-left corner in the pixels of the scaled desktop.
    QPoint clientTopLeft;
};

// The largest factor, in whole hundredths from kSmallestScale to
// kLargestScale, at which a client area `design` pixels large with `frame`
// round it fits `freeArea`, and the place that centres it there. `freeArea`
// and `frame` are in the desktop's pixels as Qt counts them unscaled, on a
// screen whose top-left corner is `screenOrigin`, which the scale leaves
// where it is.
FitPlacement FitInto(const QRect& freeArea, const QMargins& frame, const QSize& design,
                     const QPoint& screenOrigin);

// While it lives, an application object made has Qt draw every window
// `factor` times as large, as QT_SCALE_FACTOR asks, whatever the environment
// said. Qt reads the factor once, as the application object is made; then
// the environment is put back as it was, so that nothing the program starts
// inherits it.
class ScaledQt {
public:
    explicit ScaledQt(double factor);
    ~ScaledQt();
    ScaledQt(const ScaledQt&) = delete;
    ScaledQt& operator=(const ScaledQt&) = delete;

private:
    std::optional<QByteArray> before_;
};

}  // namespace tavrolo::desktop
