// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolo::clock {

// The accounts are single precision: a sum is formed at double precision
// and rounded once, to single.
inline float SumRoundedToFloat(double a, double b) { return static_cast<float>(a + b); }

}  // namespace tavrolo::clock
