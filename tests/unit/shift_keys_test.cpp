// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two Shift keys as the players' buttons: what counts as a lone tap, and
// a tap ending a move exactly as its mouse button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/clock_fixture.h"
#include "toolkit/toolkit.h"
#include "window/shift_tap.h"

namespace tavrolo::testing {
namespace {

using toolkit::Key;
using window::Side;

// One input the window hears, wherever the focus is.
enum class In {
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    LeftRepeatDown,  // the platform's auto-repeat, flagged as such
    LeftRepeatUp,
    LetterDown,
    LetterUp,
    Mouse,  // a mouse button pressed or released anywhere on the window
    Lost,   // the window lost the keyboard
};

void Feed(toolkit::Window& window, In in) {
    switch (in) {
        case In::LeftDown:
            return window.UserKeyPress(Key::LeftShift, false);
        case In::LeftUp:
            return window.UserKeyRelease(Key::LeftShift, false);
        case In::RightDown:
            return window.UserKeyPress(Key::RightShift, false);
        case In::RightUp:
            return window.UserKeyRelease(Key::RightShift, false);
        case In::LeftRepeatDown:
            return window.UserKeyPress(Key::LeftShift, true);
        case In::LeftRepeatUp:
            return window.UserKeyRelease(Key::LeftShift, true);
        case In::LetterDown:
            return window.UserKeyPress(Key::Other, false);
        case In::LetterUp:
            return window.UserKeyRelease(Key::Other, false);
        case In::Mouse:
            return window.UserMouseButton();
        case In::Lost:
            return window.UserKeyboardLost();
    }
}

// A tap of one Shift key counts when no other key or mouse button came
// between that key's own press and its release. What came before its press
// does not matter: a player's tap counts while the other player rests a
// finger on his own Shift.
TEST(ShiftTap, ATapCountsWhenNothingElseComesBetweenItsPressAndRelease) {
    using enum In;
    const struct {
        const char* what;
        std::vector<In> inputs;
        std::vector<Side> taps;
    } cases[] = {
        {"left tap", {LeftDown, LeftUp}, {Side::Left}},
        {"right tap", {RightDown, RightUp}, {Side::Right}},
        {"two taps", {LeftDown, LeftUp, RightDown, RightUp}, {Side::Left, Side::Right}},
        // The other Shift held down from before the press.
        {"a tap while the other Shift rests", {RightDown, LeftDown, LeftUp}, {Side::Left}},
        {"a tap while the other Shift rests, which is then let go",
         {RightDown, LeftDown, LeftUp, RightUp},
         {Side::Left}},
        // Nested: the right Shift's press and release come between the left
        // one's, so the right tap counts and the left does not.
        {"a tap inside the other Shift's press",
         {LeftDown, RightDown, RightUp, LeftUp},
         {Side::Right}},
        // Crossed: each Shift has the other's press or release inside its own.
        {"both Shift keys", {LeftDown, RightDown, LeftUp, RightUp}, {}},
        {"a capital letter", {LeftDown, LetterDown, LetterUp, LeftUp}, {}},
        // The letter's press is what makes it a capital; a quick typist lets
        // Shift go before the letter.
        {"a capital with Shift let go before the letter",
         {LeftDown, LetterDown, LeftUp, LetterUp},
         {}},
        {"a letter let go while Shift is down", {LetterDown, LeftDown, LetterUp, LeftUp}, {}},
        {"Shift-click", {LeftDown, Mouse, Mouse, LeftUp}, {}},
        // Holding a Shift down is one tap, however long.
        {"auto-repeat presses", {LeftDown, LeftRepeatDown, LeftRepeatDown, LeftUp}, {Side::Left}},
        {"auto-repeat release and press pairs",
         {LeftDown, LeftRepeatUp, LeftRepeatDown, LeftRepeatUp, LeftRepeatDown, LeftUp},
         {Side::Left}},
        {"a repeat the platform does not flag",
         {LeftDown, LeftDown, LeftDown, LeftUp},
         {Side::Left}},
        // Unflagged, the rested Shift's repeat is a press like any other.
        {"an unflagged repeat of the other Shift, rested on",
         {RightDown, LeftDown, RightDown, LeftUp},
         {}},
        // A Shift held until it repeats, then used for a capital: the
        // repeats after the letter are still the same press, not a new one.
        {"a capital typed while Shift repeats",
         {LeftDown, LeftRepeatDown, LetterDown, LetterUp, LeftRepeatDown, LeftUp},
         {}},
        {"a capital typed while Shift repeats in release and press pairs",
         {LeftDown, LeftRepeatUp, LeftRepeatDown, LetterDown, LetterUp, LeftRepeatUp,
          LeftRepeatDown, LeftUp},
         {}},
        {"the keyboard lost meanwhile", {LeftDown, Lost, LeftUp}, {}},
        {"a release whose press went elsewhere", {LeftUp, RightUp}, {}},
        {"a letter", {LetterDown, LetterUp}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        toolkit::Window window{"Window"};
        window::ShiftTap rule;
        std::vector<Side> taps;
        rule.Hear(window, [&](Side shift) { taps.push_back(shift); });
        for (In in : k.inputs) {
            Feed(window, in);
        }
        EXPECT_EQ(taps, k.taps);
    }
}

TEST(PictureBoxModel, AKeyTapRaisesMouseUpForItsButtonOverTheCentre) {
    toolkit::PictureBox box{"Box"};
    box.SetScaleLeft(-10);
    box.SetScaleWidth(20);
    box.SetScaleTop(4);
    box.SetScaleHeight(2);
    struct Up {
        std::int16_t button, shift;
        float x, y;
    };
    std::vector<Up> seen;
    box.OnMouseUp([&](std::int16_t& button, std::int16_t shift, float x, float y) {
        seen.push_back({button, shift, x, y});
    });
    box.UserKeyTap(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].button, 2);
    EXPECT_EQ(seen[0].shift, 0);
    EXPECT_FLOAT_EQ(seen[0].x, 0);
    EXPECT_FLOAT_EQ(seen[0].y, 5);
    box.SetEnabled(false);
    box.UserKeyTap(1);
    EXPECT_EQ(seen.size(), 1u);
}

// On the whole window: each tap must leave the window exactly as the release
// of its mouse button over the move area does, whether the sides are swapped
// and whatever the state of the game.
class ShiftKeysAsButtons : public ClockFixture {
protected:
    enum class By { Mouse, Keys };
    enum class State { Stopped, Running, Paused };

    struct Outcome {
        toolkit::Color onMove;
        float lastMove;
        std::string description;
        bool operator==(const Outcome&) const = default;
    };

    // Plays `ends` (1 left, 2 right) on a fresh window, by the mouse or by
    // the Shift keys, and reads back who is on move.
    Outcome Play(By by, bool swapped, State state, const std::vector<std::int16_t>& ends) {
        toolkit::FakeTimeOfDay clock(kTen);
        CTimers window(clock);
        window.Initialize();
        window::CTimersControls& w = window.Controls();
        if (swapped) {
            w.CkSwap.UserClick();
        }
        if (state != State::Stopped) {
            w.CbAvvia.UserClick();
        }
        if (state == State::Paused) {
            w.CbSospendi.UserClick();
        }
        for (std::int16_t button : ends) {
            clock.Advance(1.25);
            if (by == By::Mouse) {
                w.AreaMossa.UserMouseUp(button, 0, 100, 100);
            } else {
                const Key key = button == 1 ? Key::LeftShift : Key::RightShift;
                w.CTimers.UserKeyPress(key, false);
                w.CTimers.UserKeyRelease(key, false);
            }
            w.CTime.Fire();
        }
        return {w.AreaMossa.BackColor(), window.Variables().LastMove,
                w.AreaMossa.GetSpeaker()().description};
    }
};

TEST_F(ShiftKeysAsButtons, EachTapDoesWhatItsButtonDoes) {
    using toolkit::colors::kBlack;
    using toolkit::colors::kWhite;
    const struct {
        bool swapped;
        std::vector<std::int16_t> ends;
        toolkit::Color onMove;
    } cases[] = {
        {false, {1}, kBlack},    {false, {2}, kWhite},       {false, {1, 2}, kWhite},
        {false, {1, 1}, kBlack}, {false, {1, 2, 1}, kBlack}, {true, {2}, kBlack},
        {true, {1}, kWhite},     {true, {2, 1}, kWhite},     {true, {2, 2}, kBlack},
    };
    for (State state : {State::Stopped, State::Running, State::Paused}) {
        for (const auto& k : cases) {
            SCOPED_TRACE("state " + std::to_string(static_cast<int>(state)) + ", swapped " +
                         std::to_string(k.swapped) + ", " + std::to_string(k.ends.size()) +
                         " ends, last " + std::to_string(k.ends.back()));
            const Outcome byKeys = Play(By::Keys, k.swapped, state, k.ends);
            EXPECT_EQ(byKeys.onMove, k.onMove);
            EXPECT_EQ(byKeys, Play(By::Mouse, k.swapped, state, k.ends));
        }
    }
}

TEST_F(ShiftKeysAsButtons, ADisabledMoveAreaIgnoresTheKeysAsItIgnoresTheButtons) {
    c.AreaMossa.SetEnabled(false);
    c.CTimers.UserKeyPress(Key::LeftShift, false);
    c.CTimers.UserKeyRelease(Key::LeftShift, false);
    LeftRelease();
    EXPECT_EQ(c.AreaMossa.BackColor(), toolkit::colors::kWhite);
    EXPECT_EQ(form.Variables().LastMove, 0);
}

}  // namespace
}  // namespace tavrolo::testing
