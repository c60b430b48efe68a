// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole headless control model, for code that uses most of it.
#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/control_array.h"
#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/picture_box.h"
#include "toolkit/services.h"
#include "toolkit/time_of_day.h"
