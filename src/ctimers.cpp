// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctimers.h"

#include <optional>
#include <string>
#include <utility>

#include "readouts/dials.h"
#include "readouts/readout_colors.h"
#include "readouts/readouts_in_words.h"
#include "window/move_keys.h"
#include "window/on_move.h"
#include "window/side_swap.h"
#include "window/time_in_words.h"

namespace tavrolo {

using window::Player;

CTimers::CTimers(toolkit::TimeOfDaySource& time)
    : c_(window::CreateFromDesign()), clock_(*c_, v_, time) {
    window::CTimersControls& c = *c_;
    c.CTimers.OnInitialize([this] { Form_Initialize(); });
    c.CTime.OnTimer([this] { CTime_Timer(); });
    readouts::SpeakTheTimes(c, movesToControl_);
    // What happens in the game is told to a screen reader wherever the
    // focus is: a blind player follows the game from any control.
    c.AreaMossa.OnMouseUp([this](std::int16_t& button, std::int16_t, float, float) {
        const Player before = window::PlayerOnMove(c_->AreaMossa);
        clock_.AreaMossa_MouseUp(button);
        const Player after = window::PlayerOnMove(c_->AreaMossa);
        if (after != before) {
            c_->CTimers.Announce(window::TurnInWords(after));
        }
    });
    c.CTimers.OnKeyPress(
        [this](toolkit::Key key, bool autoRepeat) { Form_KeyPress(key, autoRepeat); });
    c.CTimers.OnKeyRelease(
        [this](toolkit::Key key, bool autoRepeat) { Form_KeyRelease(key, autoRepeat); });
    c.CTimers.OnMouseButton([this] { shiftTap_.MouseButton(); });
    c.CTimers.OnKeyboardLost([this] {
        shiftTap_.Interrupted();
        timesKey_.Interrupted();
    });
    c.CbAvvia.OnClick([this] { GameCommand(c_->CbAvvia, [this] { clock_.CbAvvia_Click(); }); });
    c.CbSospendi.OnClick(
        [this] { GameCommand(c_->CbSospendi, [this] { clock_.CbSospendi_Click(); }); });
    c.CkLimit.OnClick([this] { clock_.CkLimit_Click(); });
    c.CkSwap.OnClick([this] { window::CkSwap_Click(*c_); });
    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        c.TnT1(i).OnChange([this](std::int16_t index) { TnT1_Change(index); });
        c.TnT2(i).OnChange([this](std::int16_t index) { TnT2_Change(index); });
    }
    OnLowTime([this](Player player, int secondsLeft) {
        c_->CTimers.Announce(window::LowTimeInWords(player, secondsLeft));
    });
    OnFlagFall([this](Player player) { c_->CTimers.Announce(window::FlagFallInWords(player)); });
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

void CTimers::Form_KeyPress(toolkit::Key key, bool autoRepeat) {
    shiftTap_.KeyPress(key, autoRepeat);
    if (timesKey_.Press(key, autoRepeat)) {
        // The player on move first, whose time is running.
        c_->CTimers.Announce(
            readouts::TimesInWords(*c_, window::PlayerOnMove(c_->AreaMossa), movesToControl_));
    }
}

// A Shift key tapped stands for its mouse button released over the move
// area, so it takes the same path through the move area's mouse-up.
void CTimers::Form_KeyRelease(toolkit::Key key, bool autoRepeat) {
    timesKey_.Release(key, autoRepeat);
    if (const std::optional<window::Side> tapped = shiftTap_.KeyRelease(key, autoRepeat)) {
        c_->AreaMossa.UserKeyTap(window::ButtonOfShift(*tapped));
    }
}

// A command button's caption is its name to a screen reader, and the new
// caption of a command carried out (each inverts Running; a refused Start
// changes nothing) is news to every player. Once the game runs, a key
// press on the button could end or pause it unasked; the focus goes where
// the players follow the game, the move area, on which a key hands nothing
// over.
template <typename Command>
void CTimers::GameCommand(const toolkit::CommandButton& button, Command command) {
    const bool wasRunning = v_.Running;
    command();
    if (v_.Running != wasRunning) {
        c_->CTimers.Announce(button.Caption());
    }
    if (v_.Running) {
        c_->AreaMossa.SetFocus();
    }
}

void CTimers::CTime_Timer() {
    clock_.Tick();
    readouts::UpdateDials(*c_, v_.Radius);
    for (Player p : window::kPlayers) {
        if (const std::optional<int> mark = lowTimeWatch_.Fallen(p, v_.Account(p).Rest)) {
            LowTime(p, *mark);
        }
    }
}

void CTimers::TnT1_Change(std::int16_t index) { ReadoutChanged(Player::White, index); }

void CTimers::TnT2_Change(std::int16_t index) { ReadoutChanged(Player::Black, index); }

// A readout turning red is a flag falling: the colour tells the players who
// see it, the moment the one who follows the clock by ear.
void CTimers::ReadoutChanged(Player player, std::int16_t index) {
    const bool recolored = readouts::RecolorReadout(*c_, player, v_.Account(player).Rest, index);
    if (recolored && readouts::ReckoningShown(*c_, player) == window::Reckoning::OverTime) {
        FlagFall(player);
    }
}

void CTimers::LowTime(Player player, int secondsLeft) {
    for (const LowTimeListener& listener : lowTime_) {
        listener(player, secondsLeft);
    }
}

void CTimers::FlagFall(Player player) {
    for (const FlagFallListener& listener : flagFall_) {
        listener(player);
    }
}

}  // namespace tavrolo
