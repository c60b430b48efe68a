// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/side_swap.h"

#include "toolkit/services.h"

namespace tavrolo::window {

namespace {

using toolkit::Control;
using toolkit::NumberToText;
using toolkit::TextToSingle;

// Records both places in their own tags, then moves each control to the
// place recorded in the other's tag.
void Exchange(Control& a, Control& b) {
    a.SetTag(NumberToText(a.Left()));
    b.SetTag(NumberToText(b.Left()));
    a.SetLeft(TextToSingle(b.Tag()));
    b.SetLeft(TextToSingle(a.Tag()));
}

void Restore(Control& control) { control.SetLeft(TextToSingle(control.Tag())); }

}  // namespace

void CkSwap_Click(CTimersControls& c) {
    if (c.CkSwap.Value() == 1) {
        Exchange(c.Tempi(0), c.Tempi(1));
        Exchange(c.Oro1, c.Oro2);
    } else {
        Restore(c.Tempi(0));
        Restore(c.Tempi(1));
        Restore(c.Oro1);
        Restore(c.Oro2);
    }
}

}  // namespace tavrolo::window
