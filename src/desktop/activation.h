// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>
#include <functional>

#include "desktop/environment.h"

namespace tavrolo::desktop {

// What a start hands the clock already running when it asks that clock's
// window to the front (the platform data of org.freedesktop.Application's
// Activate): what its launcher gave it to raise a window with. The Wayland
// activation token (XDG_ACTIVATION_TOKEN) as "activation-token", the X11
// start-up id (DESKTOP_STARTUP_ID) as "desktop-startup-id"; either left out
// where it is unset or empty. Read before the application object is made,
// since Qt's X11 platform takes the start-up id out of the environment.
QVariantMap ActivationPlatformData(const Environment& environment);

// Runs `raise`, which brings the window to the front, with the activation
// token of `platformData` handed to Qt. A Wayland compositor lets a window
// come to the front only with a token it gave out, and Qt's Wayland platform
// activates a window with the token it finds in XDG_ACTIVATION_TOKEN (that of
// Qt 6.4 does not look, and asks without one); the token serves this one
// raise and is gone from the environment afterwards. Qt takes an X11 start-up
// id only as the program starts, so the X11 window manager is asked without
// it, as for any raise.
void RaiseWithActivation(const QVariantMap& platformData, const std::function<void()>& raise);

}  // namespace tavrolo::desktop
