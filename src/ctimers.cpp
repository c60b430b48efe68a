// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctimers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "readouts/dials.h"
#include "readouts/readout_colors.h"
#include "readouts/readouts_in_words.h"
#include "window/move_keys.h"
#include "window/on_move.h"
#include "window/side_swap.h"
#include "window/time_in_words.h"

namespace tavrolo {

using window::Player;

namespace {

// Whether the keyboard focus is where a player follows the game: on the
// move area or on a readout.
bool FocusOnTheClock(window::CTimersControls& c) {
    const toolkit::Control* focused = c.CTimers.FocusedControl();
    if (focused == &c.AreaMossa) {
        return true;
    }
    for (Player p : window::kPlayers) {
        const std::vector<toolkit::Control*> parts = readouts::ReadoutParts(c, p);
        if (std::find(parts.begin(), parts.end(), focused) != parts.end()) {
            return true;
        }
    }
    return false;
}

// A command button's caption is its name to a screen reader, and a new
// caption is news to the player who has just pressed it: runs the button's
// command and announces the caption, if it changed, while the button holds
// the focus.
template <typename Command>
void CommandTellingItsCaption(window::CTimersControls& c, const toolkit::CommandButton& button,
                              Command command) {
    const std::string before = button.Caption();
    command();
    if (button.Caption() != before && c.CTimers.FocusedControl() == &button) {
        c.CTimers.Announce(button.Caption());
    }
}

}  // namespace

CTimers::CTimers(toolkit::TimeOfDaySource& time)
    : c_(window::CreateFromDesign()), clock_(*c_, v_, time) {
    window::CTimersControls& c = *c_;
    c.CTimers.OnInitialize([this] { Form_Initialize(); });
    c.CTime.OnTimer([this] { CTime_Timer(); });
    readouts::SpeakTheTimes(c);
    c.AreaMossa.OnMouseUp([this](std::int16_t& button, std::int16_t, float, float) {
        const Player before = window::PlayerOnMove(c_->AreaMossa);
        clock_.AreaMossa_MouseUp(button);
        const Player after = window::PlayerOnMove(c_->AreaMossa);
        if (after != before && FocusOnTheClock(*c_)) {
            c_->CTimers.Announce(window::TurnInWords(after));
        }
    });
    // A Shift key tapped stands for its mouse button released over the move
    // area, so it takes the same path through the move area's mouse-up.
    shiftTap_.Hear(c.CTimers, [this](toolkit::Key key) {
        c_->AreaMossa.UserKeyTap(window::ButtonOfShift(key));
    });
    c.CbAvvia.OnClick(
        [this] { CommandTellingItsCaption(*c_, c_->CbAvvia, [this] { clock_.CbAvvia_Click(); }); });
    c.CbSospendi.OnClick([this] {
        CommandTellingItsCaption(*c_, c_->CbSospendi, [this] { clock_.CbSospendi_Click(); });
    });
    c.CkLimit.OnClick([this] { clock_.CkLimit_Click(); });
    c.CkSwap.OnClick([this] { window::CkSwap_Click(*c_); });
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

void CTimers::TnT1_Change(std::int16_t index) { ReadoutChanged(Player::White, index); }

void CTimers::TnT2_Change(std::int16_t index) { ReadoutChanged(Player::Black, index); }

// A readout turning red is a flag falling: the colour tells the players who
// see it, an announcement the one who follows the clock by ear.
void CTimers::ReadoutChanged(Player player, std::int16_t index) {
    const bool recolored = readouts::RecolorReadout(*c_, player, v_.Account(player).Rest, index);
    if (recolored && FocusOnTheClock(*c_) &&
        readouts::ReckoningShown(*c_, player) == window::Reckoning::OverTime) {
        c_->CTimers.Announce(window::FlagFallInWords(player));
    }
}

}  // namespace tavrolo
