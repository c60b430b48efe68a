// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace tavrolo::desktop {

// An environment variable's value; empty where it is unset.
using Environment = std::function<std::string(const char* name)>;

}  // namespace tavrolo::desktop
