// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pixels.h"

#include <cmath>

namespace tavrolo::toolkit {

namespace {

int PixelEdge(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace

PixelPlace PixelPlaceOf(float left, float top, float width, float height) {
    const int x = PixelEdge(left);
    const int y = PixelEdge(top);
    return {x, y, PixelEdge(left + width) - x, PixelEdge(top + height) - y};
}

PixelPlace ClientAreaPixels(const Window& window) {
    return PixelPlaceOf(window.Left(), window.Top(), window.ClientWidth(), window.ClientHeight());
}

}  // namespace tavrolo::toolkit
