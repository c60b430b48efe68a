// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctimers.h"
#include "toolkit/services.h"
#include "window/texts.h"

namespace tavrolo::testing {

// Checks and records what a game looks like from outside. ExpectState derives the expected window
// from one of three states and compares it with EXPECT, so a single run reports every property
// that is off. Snapshot instead flattens the variables and controls into text lines; a test takes
// one before and one after a command and compares the two vectors. Both only read the form.
enum class GameState { Stopped, Running, Paused };

// The row of the game's state table: Running, both buttons' captions and
// enabled states, and whether the countdown switch and the limit boxes are
// open.
inline void ExpectState(CTimers& form, GameState state) {
    namespace texts = window::texts;
    window::CTimersControls& c = form.Controls();
    const bool stopped = state == GameState::Stopped;
    // The limit boxes need both conditions: a stopped game with the switch at 0 keeps them closed,
    // and so does a running game with the switch at 1.
    const bool limitsOpen = stopped && c.CkLimit.Value() == 1;
    EXPECT_EQ(form.Variables().Running, state == GameState::Running);
    EXPECT_EQ(c.CbAvvia.Caption(), stopped ? texts::kStart : texts::kEnd);
    // Paused is the one state that disables this button, though its caption still reads as in
    // Running; the game must be continued before it can be ended.
    EXPECT_EQ(c.CbAvvia.Enabled(), state != GameState::Paused);
    EXPECT_EQ(c.CbSospendi.Caption(),
              state == GameState::Paused ? texts::kContinue : texts::kPause);
    EXPECT_EQ(c.CbSospendi.Enabled(), !stopped);
    EXPECT_EQ(c.CkLimit.Enabled(), stopped);
    EXPECT_EQ(c.WLim.Enabled(), limitsOpen);
    EXPECT_EQ(c.BLim.Enabled(), limitsOpen);
}

// Everything a command could change, one line per property, so that a
// failed comparison names what changed.
inline std::vector<std::string> Snapshot(CTimers& form) {
    window::CTimersControls& c = form.Controls();
    const clock::WindowVariables& v = form.Variables();
    auto number = [](float x) { return toolkit::NumberToText(x); };
    std::vector<std::string> lines = {
        "Running " + std::to_string(v.Running),
        "LastMove " + number(v.LastMove),
        "CbAvvia " + c.CbAvvia.Caption() + " " + std::to_string(c.CbAvvia.Enabled()),
        "CbSospendi " + c.CbSospendi.Caption() + " " + std::to_string(c.CbSospendi.Enabled()),
        "CkLimit " + std::to_string(c.CkLimit.Value()) + " " + std::to_string(c.CkLimit.Enabled()),
        "WLim " + c.WLim.Text() + " " + std::to_string(c.WLim.Enabled()),
        "BLim " + c.BLim.Text() + " " + std::to_string(c.BLim.Enabled()),
        "AreaMossa " + std::to_string(c.AreaMossa.BackColor()),
    };
    // Each player adds one account line and then one line per readout box, in a fixed order, so
    // equal states give equal vectors.
    for (window::Player p : window::kPlayers) {
        const clock::PlayerAccount& a = v.Account(p);
        lines.push_back("Account " + number(a.First) + " " + number(a.Bank) + " " + number(a.Used) +
                        " " + number(a.Limit) + " " + number(a.Rest));
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            const toolkit::TextBox& box = c.Readout(p)(i);
            lines.push_back("Readout " + box.Text() + " " + std::to_string(box.BackColor()) + " " +
                            std::to_string(box.ForeColor()));
        }
    }
    return lines;
}

}  // namespace tavrolo::testing
