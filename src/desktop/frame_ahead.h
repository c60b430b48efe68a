// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QWindow>

namespace tavrolo::desktop {

// The frame the window manager will draw round `window`, which is not yet
// shown, in device pixels: on X11 its answer to the question EWMH provides
// for that (_NET_REQUEST_FRAME_EXTENTS), which most window managers answer
// at once and which is waited for up to a second where the window manager
// says it answers. No frame where there is no window manager, where it
// does not answer, and on other window systems.
QMargins FrameAhead(QWindow& window);

}  // namespace tavrolo::desktop
