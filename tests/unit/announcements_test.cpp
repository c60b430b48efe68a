// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told unasked as the game goes on, wherever the
// keyboard focus is, each thing once; the warnings as time runs low; the
// key that has both times said; where the focus goes once a game runs; and
// whether a game is on, which closing the window asks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clock/low_time.h"
#include "ctimers.h"
#include "toolkit/time_of_day.h"

namespace tavrolo::testing {
namespace {

using toolkit::Control;
using toolkit::Key;
using window::CTimersControls;
using window::Player;

enum class Act { Left, Right, Start, Pause, TimesKey, Run2, Run10, Run20, Run30 };

// The clock from 10:00:00, with everything a screen reader was told and
// every moment its listeners heard, in order.
struct Game {
    Game() {
        form.Initialize();
        c.CTimers.OnAnnouncement([this](const std::string& text) { heard.push_back(text); });
        form.OnLowTime([this](Player p, int secondsLeft) {
            moments.push_back(std::string(window::PlayerName(p)) + " at " +
                              std::to_string(secondsLeft));
        });
        form.OnFlagFall(
            [this](Player p) { moments.push_back(std::string(window::PlayerName(p)) + " flag"); });
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            time.Advance(0.1);
            c.CTime.Fire();
        }
    }

    void Do(Act act) {
        switch (act) {
            case Act::Left:
                c.AreaMossa.UserMouseUp(1, 0, 100, 100);
                break;
            case Act::Right:
                c.AreaMossa.UserMouseUp(2, 0, 100, 100);
                break;
            case Act::Start:
                c.CbAvvia.UserClick();
                break;
            case Act::Pause:
                c.CbSospendi.UserClick();
                break;
            case Act::TimesKey:
                // The window may report one press more than once, and the
                // platform repeats a key held down: one press all the same.
                c.CTimers.UserKeyPress(Key::F5, false);
                c.CTimers.UserKeyPress(Key::F5, false);
                c.CTimers.UserKeyPress(Key::F5, true);
                c.CTimers.UserKeyRelease(Key::F5, true);
                c.CTimers.UserKeyPress(Key::F5, true);
                c.CTimers.UserKeyRelease(Key::F5, false);
                break;
            case Act::Run2:
                Ticks(20);
                break;
            case Act::Run10:
                Ticks(100);
                break;
            case Act::Run20:
                Ticks(200);
                break;
            case Act::Run30:
                Ticks(300);
                break;
        }
    }

    toolkit::FakeTimeOfDay time{36000};
    CTimers form{time};
    CTimersControls& c = form.Controls();
    std::vector<std::string> heard;
    std::vector<std::string> moments;
};

// A game from the first hand-over to both flags, with the focus held on
// one control throughout (in the model also where the control could not
// hold it): every hand-over, every new caption, each warning and each flag
// is told once, whichever control holds the focus, and the listeners of
// the low-time and flag moments hear each once. White has 1.02 minutes
// (61.2 s), Black 0.19 (11.4 s).
TEST(Announcements, AreToldWhereverTheFocusIsEachOnce) {
    const struct {
        Act act;
        std::vector<std::string> heard;
    } steps[] = {
        {Act::Left, {"Black to move"}},
        {Act::Right, {"White to move"}},
        {Act::TimesKey, {"White: 0 seconds used. Black: 0 seconds used."}},
        {Act::Start, {"End"}},
        {Act::Run2, {"White: 1 minute left."}},
        {Act::Left, {"Black to move"}},
        // The player on move first.
        {Act::TimesKey, {"Black: 11 seconds left. White: 59 seconds left."}},
        {Act::Run2, {"Black: 10 seconds left."}},
        {Act::Pause, {"Continue"}},
        {Act::Pause, {"Pause"}},
        {Act::Run10, {"Black's time is up"}},
        {Act::Right, {"White to move"}},
        {Act::Run30, {"White: 30 seconds left."}},
        {Act::Run20, {"White: 10 seconds left."}},
        {Act::Run10, {"White's time is up"}},
        // Over time nothing more is told, however long it lasts.
        {Act::Run30, {}},
        {Act::Start, {"Start"}},
        {Act::Run2, {}},
    };
    using Focus = Control& (*)(CTimersControls&);
    const struct {
        const char* name;
        Focus focus;
    } foci[] = {
        {"move area", [](CTimersControls& w) -> Control& { return w.AreaMossa; }},
        {"White seconds", [](CTimersControls& w) -> Control& { return w.TnT1(2); }},
        {"Black backing", [](CTimersControls& w) -> Control& { return w.Picture2; }},
        {"Start/End", [](CTimersControls& w) -> Control& { return w.CbAvvia; }},
        {"Pause/Continue", [](CTimersControls& w) -> Control& { return w.CbSospendi; }},
        {"Swap Positions", [](CTimersControls& w) -> Control& { return w.CkSwap; }},
        {"White limit", [](CTimersControls& w) -> Control& { return w.WLim; }},
        {"Black dial", [](CTimersControls& w) -> Control& { return w.Oro2; }},
    };
    for (const auto& f : foci) {
        SCOPED_TRACE(f.name);
        Game game;
        game.c.WLim.UserType("1.02");
        game.c.BLim.UserType("0.19");
        for (std::size_t n = 0; n < std::size(steps); ++n) {
            SCOPED_TRACE("step " + std::to_string(n));
            game.c.CTimers.SetFocusedControl(&f.focus(game.c));
            game.heard.clear();
            game.Do(steps[n].act);
            EXPECT_EQ(game.heard, steps[n].heard);
        }
        EXPECT_EQ(game.moments,
                  (std::vector<std::string>{"White at 60", "Black at 10", "Black flag",
                                            "White at 30", "White at 10", "White flag"}));
    }
}

// A readout the user types into stays a readout: no flag falls for it, and
// a flag that has fallen is not told again by the typing.
TEST(Announcements, TypingIntoAReadoutTellsNothing) {
    Game game;
    game.c.WLim.UserType("0.1");
    game.Do(Act::Start);
    game.Do(Act::Run10);
    ASSERT_EQ(game.heard, (std::vector<std::string>{"End", "White's time is up"}));
    game.heard.clear();
    game.c.TnT1(2).UserType("59");
    game.c.TnT2(2).UserType("");
    EXPECT_EQ(game.heard, std::vector<std::string>{});
}

// The warnings in a count-up game: none, since no time runs out.
TEST(Announcements, CountingUpWarnsOfNothing) {
    Game game;
    game.c.CkLimit.UserClick();
    game.Do(Act::Start);
    for (int minute = 0; minute < 16; ++minute) {
        game.Ticks(600);
    }
    EXPECT_EQ(game.heard, std::vector<std::string>{"End"});
}

// The marks a player's time left falls to, one countdown figure after
// another as the tick leaves them.
TEST(LowTime, IsToldAsTheTimeLeftFallsToEachMark) {
    const struct {
        const char* name;
        std::vector<float> rests;
        std::vector<std::optional<int>> fallen;
    } cases[] = {
        // The readout shows whole seconds: 60.9 reads 60.
        {"to a minute", {61.2f, 61.0f, 60.9f, 60.0f, 59.5f}, {{}, {}, 60, {}, {}}},
        {"to each mark in turn",
         {61.0f, 60.5f, 31.0f, 30.99f, 11.0f, 10.5f, 9.0f},
         {{}, 60, {}, 30, {}, 10, {}}},
        // A game that begins at a mark, or below it, is not warned of it.
        {"begun at a mark", {60.0f, 59.9f, 31.0f, 30.5f, 29.0f}, {{}, {}, {}, 30, {}}},
        {"begun below every mark", {5.0f, 4.0f, 1.0f}, {{}, {}, {}}},
        // Past two marks at once, as after a long stall: the lower one.
        {"past two marks", {65.0f, 25.0f, 20.0f}, {{}, 30, {}}},
        // Lifted above a mark (an increment) and fallen again: warned again.
        {"lifted and fallen again",
         {11.0f, 10.0f, 14.0f, 12.0f, 10.9f, 10.2f},
         {{}, 10, {}, {}, 10, {}}},
        {"lifted to the mark only", {11.0f, 10.0f, 10.5f, 10.0f}, {{}, 10, {}, {}}},
        // Straight past the last mark into overtime: the flag tells that.
        {"straight into overtime", {10.5f, -1.0f, -2.0f}, {{}, {}, {}}},
        {"over time and lifted back", {-1.0f, 12.0f, 9.0f}, {{}, {}, 10}},
        // No countdown figure (End, or counting up) forgets the last one.
        {"after no figure", {61.0f, 0.0f, 59.0f, 0.0f, 0.0f, 9.0f}, {{}, {}, {}, {}, {}, {}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(k.rests.size(), k.fallen.size());
        clock::LowTimeWatch watch;
        for (std::size_t n = 0; n < k.rests.size(); ++n) {
            SCOPED_TRACE("figure " + std::to_string(n));
            EXPECT_EQ(watch.Fallen(Player::White, k.rests[n]), k.fallen[n]);
        }
    }
}

// Each player's time is watched on its own.
TEST(LowTime, WatchesEachPlayerOnHisOwn) {
    clock::LowTimeWatch watch;
    EXPECT_EQ(watch.Fallen(Player::White, 61.0f), std::nullopt);
    EXPECT_EQ(watch.Fallen(Player::Black, 30.0f), std::nullopt);
    EXPECT_EQ(watch.Fallen(Player::Black, 29.0f), std::nullopt);
    EXPECT_EQ(watch.Fallen(Player::White, 60.0f), 60);
    EXPECT_EQ(watch.Fallen(Player::Black, 10.0f), 10);
}

// The times key answers a new press only: F5 pressed, held, reported twice,
// released and pressed again; another key between changes nothing, and a
// window that lost the keyboard may have missed the release.
TEST(TimesKey, AnswersEachNewPressOnce) {
    const struct {
        const char* name;
        std::vector<std::string> events;
        int asked;
    } cases[] = {
        {"one press", {"press", "release"}, 1},
        {"held", {"press", "repeat", "repeat", "release"}, 1},
        {"seen twice", {"press", "press", "release"}, 1},
        {"pressed again", {"press", "release", "press"}, 2},
        {"another key between", {"press", "other", "release"}, 1},
        {"keyboard lost", {"press", "lost", "press"}, 2},
        {"release only", {"release"}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        window::TimesKey key;
        int asked = 0;
        for (const std::string& e : k.events) {
            if (e == "press") {
                asked += key.Press(Key::F5, false) ? 1 : 0;
            } else if (e == "repeat") {
                asked += key.Press(Key::F5, true) ? 1 : 0;
                key.Release(Key::F5, true);
            } else if (e == "release") {
                key.Release(Key::F5, false);
            } else if (e == "other") {
                asked += key.Press(Key::Other, false) ? 1 : 0;
                asked += key.Press(Key::LeftShift, false) ? 1 : 0;
                key.Release(Key::Other, false);
            } else {
                key.Interrupted();
            }
        }
        EXPECT_EQ(asked, k.asked);
    }
}

// Once the game runs, by Start or by Continue, the keyboard focus is on the
// move area, where no key ends or pauses the game; Pause leaves it on its
// button (now Continue), End on Start, and a refused Start on the limit it
// cannot time.
TEST(GameCommands, LeaveTheFocusWhereNoKeyEndsTheGame) {
    Game game;
    CTimersControls& c = game.c;
    c.CTimers.SetFocusedControl(&c.CbAvvia);
    c.CbAvvia.UserClick();
    EXPECT_EQ(c.CTimers.FocusedControl(), &c.AreaMossa);
    c.CTimers.SetFocusedControl(&c.CbSospendi);
    c.CbSospendi.UserClick();
    EXPECT_EQ(c.CTimers.FocusedControl(), &c.CbSospendi);
    c.CbSospendi.UserClick();
    EXPECT_EQ(c.CTimers.FocusedControl(), &c.AreaMossa);
    c.CTimers.SetFocusedControl(&c.CbAvvia);
    c.CbAvvia.UserClick();
    EXPECT_EQ(c.CTimers.FocusedControl(), &c.CbAvvia);
    c.BLim.UserType("99999999");
    c.CbAvvia.UserClick();
    EXPECT_EQ(c.CTimers.FocusedControl(), &c.BLim);
    EXPECT_EQ(c.CbAvvia.Caption(), "Start");
}

// A game is on from Start to End, paused or not; closing the window then
// asks first.
TEST(GameCommands, TellWhetherAGameIsOn) {
    Game game;
    const struct {
        Act act;
        bool on;
    } steps[] = {{Act::Left, false},  {Act::Start, true}, {Act::Run2, true},
                 {Act::Pause, true},  {Act::Run10, true}, {Act::Pause, true},
                 {Act::Start, false}, {Act::Run2, false}, {Act::Start, true}};
    EXPECT_FALSE(game.form.GameOn());
    for (std::size_t n = 0; n < std::size(steps); ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        game.Do(steps[n].act);
        EXPECT_EQ(game.form.GameOn(), steps[n].on);
    }
}

}  // namespace
}  // namespace tavrolo::testing
