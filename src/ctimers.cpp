// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctimers.h"

#include "readouts/dials.h"
#include "readouts/readout_colours.h"
#include "window/move_keys.h"
#include "window/side_swap.h"
#include "window/turn_description.h"

namespace tavrolo {

using window::Player;

CTimers::CTimers(toolkit::TimeOfDaySource& time)
    : c_(window::CreateFromDesign()), clock_(*c_, v_, time) {
    window::CTimersControls& c = *c_;
    c.CTimers.OnInitialize([this] { Form_Initialize(); });
    c.CTime.OnTimer([this] { CTime_Timer(); });
    c.AreaMossa.OnMouseUp([this](std::int16_t& button, std::int16_t, float, float) {
        clock_.AreaMossa_MouseUp(button);
        window::DescribeTurn(*c_);
    });
    // A Shift key tapped stands for its mouse button released over the move
    // area, so it takes the same path through the move area's mouse-up.
    c.CTimers.OnShiftTap(
        [this](toolkit::Key key) { c_->AreaMossa.UserKeyTap(window::ButtonOfShift(key)); });
    c.CbAvvia.OnClick([this] { clock_.CbAvvia_Click(); });
    c.CbSospendi.OnClick([this] { clock_.CbSospendi_Click(); });
    c.CkLimit.OnClick([this] { clock_.CkLimit_Click(); });
    c.CkSwap.OnClick([this] {
        window::CkSwap_Click(*c_);
        window::DescribeTurn(*c_);
    });
    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        c.TnT1(i).OnChange([this](std::int16_t index) { TnT1_Change(index); });
        c.TnT2(i).OnChange([this](std::int16_t index) { TnT2_Change(index); });
    }
}

// The hands are set from the readouts before the window first shows, as
// every tick will set them, so that the first frame drawn is already the
// one the ticks keep; left on their design copy they would stand in one
// stray line until the first tick.
void CTimers::Form_Initialize() {
    v_.Radius = readouts::ConstructDials(*c_);
    // The window opens on a stopped game.
    v_.Running = false;
    readouts::UpdateDials(*c_, v_.Radius);
}

void CTimers::CTime_Timer() {
    clock_.Tick();
    readouts::UpdateDials(*c_, v_.Radius);
}

void CTimers::TnT1_Change(std::int16_t index) {
    readouts::RecolourReadout(*c_, Player::White, v_.W.Rest, index);
}

void CTimers::TnT2_Change(std::int16_t index) {
    readouts::RecolourReadout(*c_, Player::Black, v_.B.Rest, index);
}

}  // namespace tavrolo
