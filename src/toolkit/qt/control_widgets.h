// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/picture_box.h"

namespace tavrolo::toolkit::qt {

// The widget of each kind of control that has one. Each creates the widget
// that shows its control inside `parent`, in the control's present state,
// named by the control (QObject::objectName, as "TnT1(0)"), and sets the
// control's observer so that every later change of the model shows on the
// widget at once. The user's input on the widget goes to the model's input
// entry points, through the backing's guard. Shapes and lines have no
// widget of their own: their picture box paints them.
QWidget* CreateTextBox(TextBox& box, QWidget& parent);
QWidget* CreateCommandButton(CommandButton& button, QWidget& parent);
QWidget* CreateCheckBox(CheckBox& box, QWidget& parent);
QWidget* CreateFrame(Frame& frame, QWidget& parent);
QWidget* CreateLabel(Label& label, QWidget& parent);
QWidget* CreatePictureBox(PictureBox& box, QWidget& parent);

// Shows on `widget` what every kind of control has alike: its font, its
// tooltip and its accessible name, when `property` is one of them.
void ShowWidgetTexts(const Control& control, QWidget& widget, Property property);

// Stops `control` telling its widget of changes.
void ReleaseControlWidget(Control& control);

}  // namespace tavrolo::toolkit::qt
