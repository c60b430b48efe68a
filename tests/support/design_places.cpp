// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the clock's window as the program builds it from its design table,
// for the shell scripts that drive the shown window
// (tests/e2e/window_places.sh reads it), one `key=value` line each:
//
//   twips_per_pixel=15
//   window_pixels=LEFT TOP WIDTH HEIGHT   where the window opens and the size
//                                         of its client area, in pixels, as
//                                         the backing shows it
//   NAME=LEFT TOP WIDTH HEIGHT            each control on the window or in a
//                                         frame, by its qualified name
//                                         ("TnT1(0)"), in twips from the top
//                                         left corner of the client area
//
// The graphics inside a picture box are left out: they lie in the box's own
// scale, and the scripts point at the box.
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ctimers.h"
#include "toolkit/pixels.h"
#include "toolkit/time_of_day.h"

namespace {

using namespace tavrolo::toolkit;

// A shell script adds and divides whole numbers only.
long WholeTwips(float twips, const std::string& name) {
    if (twips != std::trunc(twips)) {
        throw std::domain_error(name + ": " + std::to_string(twips) + " twips, not a whole number");
    }
    return static_cast<long>(twips);
}

void PrintPlaces(const Container& container, float left, float top) {
    for (const Control* child : container.Children()) {
        // A timer has no place on the window.
        if (child->GetKind() == Kind::Timer) {
            continue;
        }
        const std::string name = child->QualifiedName();
        const float childLeft = left + child->Left();
        const float childTop = top + child->Top();
        std::cout << name << '=' << WholeTwips(childLeft, name) << ' ' << WholeTwips(childTop, name)
                  << ' ' << WholeTwips(child->Width(), name) << ' '
                  << WholeTwips(child->Height(), name) << '\n';
        // A frame's controls lie in twips from the frame's own corner.
        if (child->GetKind() == Kind::Frame) {
            PrintPlaces(static_cast<const Container&>(*child), childLeft, childTop);
        }
    }
}

}  // namespace

int main() {
    FakeTimeOfDay time;
    tavrolo::CTimers form(time);
    form.Initialize();
    const Window& window = form.Controls().CTimers;
    const PixelPlace client = ClientAreaPixels(window);
    try {
        std::cout << "twips_per_pixel=" << WholeTwips(kTwipsPerPixel, "twips_per_pixel") << '\n'
                  << "window_pixels=" << client.left << ' ' << client.top << ' ' << client.width
                  << ' ' << client.height << '\n';
        PrintPlaces(window, 0, 0);
    } catch (const std::domain_error& fault) {
        std::cerr << "design_places: " << fault.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
