// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace tavrolo::toolkit::qt {

// The desktop's colours as the window was designed with them, those of a
// light desktop as Qt draws one by default: text boxes white with black
// text, buttons, frames and the window's background light grey. The clock's
// window keeps them whatever theme the desktop has, since its own colours
// are chosen against them: on a dark theme White's dial, whose ring, ticks
// and hands take the window text's colour, would lose them on its white
// face. The window's dialogs are windows of their own and take the
// desktop's colours.
QPalette DesignPalette();

}  // namespace tavrolo::toolkit::qt
