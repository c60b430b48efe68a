// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/controls.h"

namespace tavrolo::toolkit {

// A place on the screen in logical pixels: left, top, width, height.
struct PixelPlace {
    int left, top, width, height;

    friend bool operator==(const PixelPlace&, const PixelPlace&) = default;
};

// A place in twips as logical pixels. The edges are rounded, not the size,
// so that controls that meet in twips also meet on the screen.
PixelPlace PixelPlaceOf(float left, float top, float width, float height);

// Where the window opens on the screen and the fixed size of its client
// area; the window's place is that of its client area.
PixelPlace ClientAreaPixels(const Window& window);

}  // namespace tavrolo::toolkit
