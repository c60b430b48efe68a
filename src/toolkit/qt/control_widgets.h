// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "toolkit/control.h"

namespace tavrolo::toolkit::qt {

// Creates the widget that shows `control` inside `parent`, in the control's
// present state, and sets the control's observer so that every later change
// of the model shows on the widget at once. The user's input on the widget
// goes to the model's input entry points. Returns nullptr for controls that
// have no widget of their own: shapes and lines, which their picture box
// paints, and timers.
//
// A font, tooltip or accessible name is taken once, here: the model does not
// announce them.
QWidget* CreateControlWidget(Control& control, QWidget& parent);

// Stops `control` telling its widget of changes.
void ReleaseControlWidget(Control& control);

}  // namespace tavrolo::toolkit::qt
