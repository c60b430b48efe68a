// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/toolkit.h"
#include "window/player.h"

namespace tavrolo::window {

// Each readout shows its time in three boxes: hours, minutes, seconds.
inline constexpr std::int16_t kReadoutBoxes = 3;

// The window CTimers and every control on it. Created in its design state by
// CreateFromDesign(); the program owns one for its whole run. Members are
// named as the controls are, so that handlers read like the window's design.
struct CTimersControls {
    toolkit::Window CTimers{"CTimers"};
    toolkit::Timer CTime{"CTime"};

    // Dials.
    toolkit::PictureBox Oro1{"Oro1"};
    toolkit::PictureBox Oro2{"Oro2"};
    toolkit::Shape CorW{"CorW"};
    toolkit::Shape CorB{"CorB"};
    toolkit::Shape CorBB{"CorBB"};
    toolkit::ControlArray<toolkit::Line> TicW{"TicW"};
    toolkit::ControlArray<toolkit::Line> LancW{"LancW"};
    toolkit::ControlArray<toolkit::Line> TicB{"TicB"};
    toolkit::ControlArray<toolkit::Line> LancB{"LancB"};

    // Readouts: index 0 hours, 1 minutes, 2 seconds.
    toolkit::ControlArray<toolkit::Frame> Tempi{"Tempi"};
    toolkit::ControlArray<toolkit::TextBox> TnT1{"TnT1"};
    toolkit::ControlArray<toolkit::TextBox> TnT2{"TnT2"};
    toolkit::PictureBox Picture1{"Picture1"};
    toolkit::PictureBox Picture2{"Picture2"};

    // Commands.
    toolkit::PictureBox AreaMossa{"AreaMossa"};
    toolkit::Label Label1{"Label1"};
    toolkit::CommandButton CbAvvia{"CbAvvia"};
    toolkit::CommandButton CbSospendi{"CbSospendi"};
    toolkit::CheckBox CkSwap{"CkSwap"};
    toolkit::Frame Frame1{"Frame1"};
    toolkit::TextBox WLim{"WLim"};
    toolkit::TextBox BLim{"BLim"};
    toolkit::CheckBox CkLimit{"CkLimit"};
    toolkit::Label Label2{"Label2"};
    toolkit::Label Label3{"Label3"};

    // A player's own controls.
    toolkit::ControlArray<toolkit::TextBox>& Readout(Player p) {
        return p == Player::White ? TnT1 : TnT2;
    }
    const toolkit::ControlArray<toolkit::TextBox>& Readout(Player p) const {
        return p == Player::White ? TnT1 : TnT2;
    }
    // The box behind a readout's three boxes.
    toolkit::PictureBox& Backing(Player p) { return p == Player::White ? Picture1 : Picture2; }
    const toolkit::PictureBox& Backing(Player p) const {
        return p == Player::White ? Picture1 : Picture2;
    }
    toolkit::TextBox& LimitBox(Player p) { return p == Player::White ? WLim : BLim; }
    toolkit::PictureBox& Dial(Player p) { return p == Player::White ? Oro1 : Oro2; }
    toolkit::Shape& Ring(Player p) { return p == Player::White ? CorW : CorB; }
    toolkit::ControlArray<toolkit::Line>& Ticks(Player p) {
        return p == Player::White ? TicW : TicB;
    }
    toolkit::ControlArray<toolkit::Line>& Hands(Player p) {
        return p == Player::White ? LancW : LancB;
    }
    const toolkit::ControlArray<toolkit::Line>& Hands(Player p) const {
        return p == Player::White ? LancW : LancB;
    }

    CTimersControls() = default;
    CTimersControls(const CTimersControls&) = delete;
    CTimersControls& operator=(const CTimersControls&) = delete;
};

// The window with every control in its design state: places, sizes,
// colours, texts, fonts, initial states, tab order and stacking order.
std::unique_ptr<CTimersControls> CreateFromDesign();

}  // namespace tavrolo::window
