// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The players' commands: the move area, Start/End, Pause/Continue and the
// countdown switch. They change state only; all timekeeping is the tick's.
#include <string>

#include "clock/game_clock.h"
#include "clock/limit_check.h"
#include "clock/time_control.h"
#include "toolkit/picture_box.h"
#include "window/on_move.h"
#include "window/texts.h"

namespace tavrolo::clock {

namespace {

constexpr std::int16_t kLeftButton = toolkit::PictureBox::kLeftButton;
constexpr std::int16_t kRightButton = toolkit::PictureBox::kRightButton;

}  // namespace

void GameClock::AreaMossa_MouseUp(std::int16_t& button) {
    if (c_.CkSwap.Value() == 1) {
        if (button == kRightButton) {
            button = kLeftButton;
        } else if (button == kLeftButton) {
            button = kRightButton;
        }
    }
    const Player onMove = window::PlayerOnMove(c_.AreaMossa);
    if (onMove == Player::White && button == kLeftButton) {
        HandOver(Player::Black);
    } else if (button == kRightButton && onMove == Player::Black) {
        HandOver(Player::White);
    }
}

void GameClock::HandOver(Player nextOnMove) {
    const auto release = static_cast<float>(time_.SecondsSinceMidnight());
    // The tick charges the hand-over this one ends before its stamp is
    // replaced. The colour is written before the stamp; the tick acts on the
    // colour the next time it runs the accounts, whatever the state of the
    // game.
    SettleHandOver(release);
    c_.AreaMossa.SetBackColor(window::MoveAreaColor(nextOnMove));
    v_.LastMove = release;
}

void GameClock::CbAvvia_Click() {
    const bool ending = v_.Running;
    // A limit the clock cannot time is refused before Start changes
    // anything. End needs no check: the boxes were closed since Start.
    if (!ending && RefuseUntimeableLimit(c_)) {
        return;
    }
    if (ending) {
        v_.W.First = 0;
        v_.B.First = 0;
        v_.W.Rest = 0;
        v_.B.Rest = 0;
        v_.W.Used = 0;
        v_.B.Used = 0;
        c_.CkLimit.SetEnabled(true);
        if (c_.CkLimit.Value() == 1) {
            c_.WLim.SetEnabled(true);
        }
    } else {
        c_.CkLimit.SetEnabled(false);
        c_.WLim.SetEnabled(false);
    }
    c_.BLim.SetEnabled(c_.WLim.Enabled());
    c_.CbAvvia.SetCaption(std::string(ending ? window::texts::kStart : window::texts::kEnd));
    c_.CbSospendi.SetEnabled(!ending);
    SetLimits();
    ResetProgress();
    if (!ending) {
        // Each write recolours its readout at once; End left both Rest
        // figures at 0, so both readouts take their neutral colours.
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            c_.TnT1(i).SetText(std::string(window::texts::kReadoutZero));
            c_.TnT2(i).SetText(std::string(window::texts::kReadoutZero));
        }
    }
    v_.Running = !v_.Running;
}

void GameClock::SetLimits() {
    const bool countdown = c_.CkLimit.Value() == 1;
    for (Player p : window::kPlayers) {
        v_.Account(p).Limit = countdown ? LimitSeconds(c_.LimitBox(p).Text()) : 0.0f;
    }
}

void GameClock::CbSospendi_Click() {
    v_.Running = !v_.Running;
    c_.CbAvvia.SetEnabled(v_.Running);
    c_.CbSospendi.SetCaption(
        std::string(v_.Running ? window::texts::kPause : window::texts::kContinue));
}

void GameClock::CkLimit_Click() {
    c_.WLim.SetEnabled(c_.CkLimit.Value() == 1);
    c_.BLim.SetEnabled(c_.WLim.Enabled());
}

bool GameClock::TakeTimeControl(const TimeControl& control) {
    if (GameOn()) {
        return false;
    }
    v_.Control = control;
    // The boxes read back the first period's time exactly; each player may
    // still give himself another before Start.
    const std::string limit =
        control.periods.empty() ? std::string(window::texts::kDesignLimit)
                                : MinutesText(static_cast<float>(control.periods.front().seconds));
    for (Player p : window::kPlayers) {
        c_.LimitBox(p).SetText(limit);
    }
    if (c_.CkLimit.Value() != 1) {
        c_.CkLimit.SetValue(1);
        CkLimit_Click();
    }
    ResetProgress();
    return true;
}

std::optional<std::int32_t> GameClock::MovesToTimeControl(Player p) const {
    if (c_.CkLimit.Value() != 1) {
        return std::nullopt;
    }
    return clock::MovesToTimeControl(v_.Control, v_.Progress(p).InPeriod);
}

}  // namespace tavrolo::clock
