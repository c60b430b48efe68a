// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <vector>

namespace tavrolo::desktop {

// The icon's images as rendered for each size from the drawing the desktop
// shows for the program (data/tavrolo.svg, built into the program under
// ":/icon"), decoded; a size the window system never receives is left out.
// Safe to call on a thread of its own.
std::vector<QImage> DecodeWindowIconImages();

// The window icon of those images.
QIcon WindowIconOf(const std::vector<QImage>& images);

}  // namespace tavrolo::desktop
