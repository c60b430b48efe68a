// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the program says of itself, as compiled into it: the version,
// the contact address and the window caption built by the design table. The
// release test holds these against the changelog.
#include <iostream>

#include "window/ctimers_controls.h"
#include "window/texts.h"

int main() {
    namespace texts = tavrolo::window::texts;
    std::cout << "version=" << texts::kVersion << '\n'
              << "contact=" << texts::kContactAddress << '\n'
              << "caption=" << tavrolo::window::CreateFromDesign()->CTimers.Caption() << '\n';
}
