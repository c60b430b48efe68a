// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "toolkit/pixels.h"

namespace tavrolo::toolkit {

void PrintTo(const PixelPlace& place, std::ostream* out) {
    *out << place.left << ", " << place.top << ", " << place.width << " by " << place.height;
}

namespace {

// The window and the shell scripts that drive it both place controls by
// these pixels: the edges are rounded to the nearest pixel, and the size is
// what lies between them.
TEST(PixelPlaceOf, RoundsTheEdgesAndNotTheSize) {
    struct Case {
        float left, top, width, height;
        PixelPlace pixels;
    };
    const Case cases[] = {
        {2205, 750, 9495, 7695, {147, 50, 633, 513}},
        // 7.5 twips is half a pixel: it rounds away from zero.
        {7.5f, 7, 15, 15, {1, 0, 1, 1}},
        // From 0.47 to 1.53 pixels: two pixels wide, though 16 twips are
        // nearer one pixel than two.
        {7, 7, 16, 16, {0, 0, 2, 2}},
        // Two controls that meet at 22 twips meet on the screen as well.
        {0, 0, 22, 22, {0, 0, 1, 1}},
        {22, 22, 22, 22, {1, 1, 2, 2}},
        // Left of and above the container's corner.
        {-30, -8, 45, 23, {-2, -1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.left << ", " << c.top << ", " << c.width << ", " << c.height << " twips");
        EXPECT_EQ(PixelPlaceOf(c.left, c.top, c.width, c.height), c.pixels);
    }
}

// The window opens where its place says, at the size of its client area.
TEST(ClientAreaPixels, IsTheWindowsPlaceAtItsClientSize) {
    Window window("Window");
    window.Move(1500, 3000, 4500, 1500);
    EXPECT_EQ(ClientAreaPixels(window), (PixelPlace{100, 200, 300, 100}));
}

}  // namespace
}  // namespace tavrolo::toolkit
