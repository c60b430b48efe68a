// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/clock_fixture.h"
#include "support/game_state.h"

namespace tavrolo::testing {
namespace {

using toolkit::Color;
using window::Player;
namespace colors = toolkit::colors;

// Plays scripted games on the clock window and checks the form's state after each step, and the
// readouts and their colours where the step names them. For and Do build the steps; Play hands
// each to Perform, which clicks or ticks and sets the expected state, and then compares. That
// state comes from the script, not from the form, so a click with another effect shows up as a
// mismatch. The parameterized test at the end sends mouse releases directly and follows whose move
// it is through the colour of AreaMossa.
enum class Act { Run, Start, End, Pause, Continue, Left, Right, Middle, Swap, Countdown };
enum class Look { Any, Neutral, Green, Red };

// One step of a game and what the readouts show after it. Every step also
// checks the state table.
struct Step {
    Act act;
    // Read for Run alone; the other acts take no time.
    double seconds = 0;
    // Null leaves White's readout unchecked in this step, as a null black does for Black's.
    const char* white = nullptr;
    const char* black = nullptr;
    Look whiteLook = Look::Any;
    Look blackLook = Look::Any;
};

// Lets time pass and then expects these figures. With 0 seconds no tick is made, so the figures
// are those left by the tick that closed the command before it.
Step For(double seconds, const char* white, const char* black, Look whiteLook = Look::Any,
         Look blackLook = Look::Any) {
    return {Act::Run, seconds, white, black, whiteLook, blackLook};
}
// Leaves the figures null and both looks at Any, so the step is checked against the state table
// alone.
Step Do(Act act) { return {act}; }

const Step kStart = Do(Act::Start);
const Step kEnd = Do(Act::End);
const Step kPause = Do(Act::Pause);
const Step kContinue = Do(Act::Continue);
// White's move ends, unless the sides are swapped.
const Step kLeft = Do(Act::Left);
const Step kRight = Do(Act::Right);
const Step kSwap = Do(Act::Swap);
const Step kCountdown = Do(Act::Countdown);

// Ticks come every 0.5 s from 10:00:00, which single precision holds
// exactly. Every command is followed by a tick at the same instant, so the
// figures do not depend on whether a turn change is charged at the release
// or at the next tick.
class GameTest : public ClockFixture {
protected:
    // The colour is read before the test body clicks anything. The base class is built first, so c
    // is ready here.
    GameTest() : whiteDesignText(c.TnT1(0).ForeColor()) {}

    // Checks use EXPECT, so a wrong figure does not end the script, and the trace names the step
    // by its index from 0.
    void Play(const std::vector<Step>& steps) {
        for (std::size_t n = 0; n < steps.size(); ++n) {
            SCOPED_TRACE("step " + std::to_string(n));
            const Step& s = steps[n];
            Perform(s);
            ExpectState(form, state);
            if (s.white != nullptr) {
                EXPECT_EQ(Readout(Player::White), s.white);
            }
            if (s.black != nullptr) {
                EXPECT_EQ(Readout(Player::Black), s.black);
            }
            ExpectLook(Player::White, s.whiteLook);
            ExpectLook(Player::Black, s.blackLook);
        }
    }

    void Perform(const Step& s) {
        switch (s.act) {
            case Act::Run:
                // Halves add up exactly in binary, so 839.5 s makes 1679 ticks with no extra one
                // from rounding. A length that is not a multiple of 0.5 would be rounded up to the
                // next tick.
                for (double t = 0; t < s.seconds; t += 0.5) {
                    TickAfter(0.5);
                }
                return;
            case Act::Start:
            case Act::End:
                c.CbAvvia.UserClick();
                // One button both starts and ends a game, so the act only says which result the
                // script expects. A Start step in a running game would click End and then fail the
                // state check. Pause and Continue share their button in the same way.
                state = s.act == Act::Start ? GameState::Running : GameState::Stopped;
                break;
            case Act::Pause:
            case Act::Continue:
                c.CbSospendi.UserClick();
                state = s.act == Act::Pause ? GameState::Paused : GameState::Running;
                break;
            case Act::Left:
                LeftRelease();
                break;
            case Act::Right:
                RightRelease();
                break;
            case Act::Middle:
                Release(4);
                break;
            case Act::Swap:
                c.CkSwap.UserClick();
                break;
            case Act::Countdown:
                c.CkLimit.UserClick();
                break;
        }
        TickAfter(0);
    }

    // Checks the box colours of one player. Green and Red expect black text, Neutral expects white
    // text on Black's black boxes, and White's text is compared with the colour saved at
    // construction whatever the look.
    void ExpectLook(Player p, Look look) {
        if (look == Look::Any) {
            return;
        }
        const bool white = p == Player::White;
        Color back = look == Look::Green ? colors::kGreen : colors::kRed;
        Color text = colors::kBlack;
        if (look == Look::Neutral) {
            back = white ? colors::kWhite : colors::kBlack;
            text = colors::kWhite;
        }
        if (white) {
            // White's text colour is never written.
            text = whiteDesignText;
        }
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            EXPECT_EQ(c.Readout(p)(i).BackColor(), back) << "box " << i;
            EXPECT_EQ(c.Readout(p)(i).ForeColor(), text) << "box " << i;
        }
    }

    void SetLimits(const char* white, const char* black) {
        c.WLim.UserType(white);
        c.BLim.UserType(black);
    }

    const Color whiteDesignText;
    // Perform keeps this in step with the clicks; a test that clicks CbAvvia or CbSospendi itself
    // must set it before it calls Play again.
    GameState state = GameState::Stopped;
};

// The first click unticks the countdown, so both accounts count up from zero. White gathers 10 +
// 20 + 30 = 60 s and Black 5 + 65 = 70 s; the 60 s spent paused and the 10 s after End are charged
// to nobody.
TEST_F(GameTest, CountUpWithTurnChangesAndAPause) {
    c.CkLimit.UserClick();
    const Look N = Look::Neutral;
    Play({
        kStart,
        For(0, "00 00 00", "00 00 00", N, N),
        For(10, "00 00 10", "00 00 00", N, N),
        kLeft,
        For(5, "00 00 10", "00 00 05", N, N),
        kRight,
        For(20, "00 00 30", "00 00 05", N, N),
        kPause,
        For(60, "00 00 30", "00 00 05", N, N),
        kContinue,
        For(30, "00 01 00", "00 00 05", N, N),
        kLeft,
        For(65, "00 01 00", "00 01 10", N, N),
        kEnd,
        For(10, "00 01 00", "00 01 10", N, N),
    });
}

// White has 900 s and uses 60, then 839.5, which leaves half a second shown as 00 00 00. The next
// tick brings the account to zero and turns his boxes red. Black's time and colour must not
// follow, and after White hands over, his overtime stands at 11 s while Black goes on from 9:30.
TEST_F(GameTest, CountdownWhiteFlagsAndCountsOvertimeWhileBlackStaysGreen) {
    SetLimits("15", "10");
    const Look G = Look::Green;
    const Look R = Look::Red;
    Play({
        kStart,
        For(0, "00 15 00", "00 10 00", G, G),
        For(60, "00 14 00", "00 10 00", G, G),
        kLeft,
        For(30, "00 14 00", "00 09 30", G, G),
        kRight,
        For(839.5, "00 00 00", "00 09 30", G, G),
        // Exactly out of time: overtime counts up from one second.
        For(0.5, "00 00 01", "00 09 30", R, G),
        For(10, "00 00 11", "00 09 30", R, G),
        kLeft,
        For(5, "00 00 11", "00 09 25", R, G),
        kEnd,
        For(5, "00 00 11", "00 09 25", R, G),
    });
    // Limits are kept in seconds: 15 × 60 and 10 × 60.
    EXPECT_EQ(White().Limit, 900.0f);
    EXPECT_EQ(Black().Limit, 600.0f);
}

// Overtime shows one second as soon as the limit is used up, so both read 1 at the start. White's
// 5 s give 6, and Black, whose 1 stood still meanwhile, reaches 4 after 3 s.
TEST_F(GameTest, LimitsOfZeroStartBothPlayersInOvertime) {
    SetLimits("0", "0");
    const Look R = Look::Red;
    Play({
        kStart,
        For(0, "00 00 01", "00 00 01", R, R),
        For(5, "00 00 06", "00 00 01", R, R),
        kLeft,
        For(3, "00 00 06", "00 00 04", R, R),
    });
}

// End keeps the player on move but not the time used. Black is on move at the first End, so in the
// second game his clock runs first, from the full 600 s to 9:55. The third game counts up from
// zero, with White on move after kRight.
TEST_F(GameTest, SecondGameStartsWithWhoeverWasOnMoveAndFreshAccounts) {
    c.CkLimit.UserClick();
    Play({
        kStart,
        For(20, "00 00 20", "00 00 00"),
        kLeft,
        For(10, "00 00 20", "00 00 10"),
        kEnd,
        kCountdown,
    });
    // The limits are typed only after kCountdown has ticked the box again, since the limit boxes
    // are closed while it is unticked.
    SetLimits("15", "10");
    const Look G = Look::Green;
    Play({
        kStart,
        // Black was on move at End; White waits on his full limit.
        For(0, "00 15 00", "00 10 00", G, G),
        For(5, "00 15 00", "00 09 55", G, G),
        kRight,
        For(5, "00 14 55", "00 09 55", G, G),
        kEnd,
        kCountdown,
        kStart,
        For(3, "00 00 03", "00 00 00", Look::Neutral, Look::Neutral),
    });
}

// The release before Start already gives Black the move, yet the 30 s while stopped cost him
// nothing; his 5 s begin with the game. The release during the pause works the same way for White,
// who is charged from Continue on.
TEST_F(GameTest, MoveHandedOverWhileStoppedOrPausedTakesEffectAtTheNextRunningTick) {
    c.CkLimit.UserClick();
    Play({
        kLeft,
        For(30, "00 00 00", "00 00 00"),
        kStart,
        For(5, "00 00 00", "00 00 05"),
        kPause,
        kRight,
        For(10, "00 00 00", "00 00 05"),
        kContinue,
        For(5, "00 00 05", "00 00 05"),
    });
}

TEST_F(GameTest, SwapDuringARunningGameMovesOnlyThePlacesAndTheButtons) {
    c.CkLimit.UserClick();
    Play({kStart, For(10, "00 00 10", "00 00 00")});
    // Holds a reference, so Left and Tag are read from the live control each time.
    struct Place {
        toolkit::Control& control;
        float designLeft;
        float swappedLeft;
    };
    const std::vector<Place> places = {
        {c.Tempi(0), 360, 6480}, {c.Tempi(1), 6480, 360}, {c.Oro1, 120, 4800}, {c.Oro2, 4800, 120}};
    // In the order of places. Each tag is the design position as text and must stay the same while
    // Left changes.
    const std::vector<std::string> tags = {"360", "6480", "120", "4800"};
    auto expectPlaces = [&](bool swapped) {
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_EQ(places[k].control.Left(),
                      swapped ? places[k].swappedLeft : places[k].designLeft)
                << places[k].control.Name();
            EXPECT_EQ(places[k].control.Tag(), tags[k]) << places[k].control.Name();
        }
    };

    // Clicks without a tick, so no time is charged in between. The snapshot must be equal before
    // and after although the places move, which is why expectPlaces checks those on their own.
    auto swapClick = [&](bool swapped) {
        const std::vector<std::string> before = Snapshot(form);
        c.CkSwap.UserClick();
        EXPECT_EQ(Snapshot(form), before);
        expectPlaces(swapped);
    };

    swapClick(true);
    // Swapped, the right button ends White's move and the left Black's.
    Play({kLeft, For(5, "00 00 15", "00 00 00"), kRight, For(5, "00 00 15", "00 00 05"), kLeft,
          For(5, "00 00 20", "00 00 05")});
    swapClick(false);
    // With the swap undone the left button ends White's move again, so the first right release
    // changes nothing and White goes from 20 to 25 s.
    Play({kRight, For(5, "00 00 25", "00 00 05"), kLeft, For(5, "00 00 25", "00 00 10"), kRight,
          For(5, "00 00 30", "00 00 10")});
    // Tick, untick, tick: the same as the first time.
    swapClick(true);
    swapClick(false);
    swapClick(true);
}

// Gives no figures, so the table check after each command does all the work. The countdown is
// toggled both before and between games to reach the stopped and running states with it ticked and
// unticked.
TEST_F(GameTest, EveryCommandLeavesTheStateOfItsRow) {
    Play({
        kCountdown,  // unticked: limits closed
        kCountdown,  // ticked again: limits open
        kStart,
        kPause,
        kContinue,
        kPause,
        kContinue,
        kEnd,
        kCountdown,  // unticked
        kStart,
        kPause,
        kContinue,
        kEnd,  // End leaves the limits closed
        kCountdown,
        kStart,
        kEnd,
    });
}

// The first game leaves something to clear: White starts at 1 s of overtime, and 70 s more make 71
// s, or 00 01 11 on red.
TEST_F(GameTest, StartZeroesTheReadoutsInNeutralColorsBeforeTheFirstTick) {
    SetLimits("0", "15");
    Play({kStart, For(70, "00 01 11", "00 15 00", Look::Red, Look::Green), kEnd});
    // Clicked directly, because Perform would add a tick, and that tick would already write the
    // countdown figures and colours. The limits must be read by the click itself.
    c.CbAvvia.UserClick();
    EXPECT_EQ(Readout(Player::White), "00 00 00");
    EXPECT_EQ(Readout(Player::Black), "00 00 00");
    state = GameState::Running;
    ExpectLook(Player::White, Look::Neutral);
    ExpectLook(Player::Black, Look::Neutral);
    EXPECT_EQ(White().Limit, 0.0f);
    EXPECT_EQ(Black().Limit, 900.0f);
}

struct HandOverCase {
    const char* name;
    GameState state;
    bool swapped;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes.
void PrintTo(const HandOverCase& h, std::ostream* os) { *os << h.name; }

class HandOver : public GameTest, public ::testing::WithParamInterface<HandOverCase> {};

// Releases in a row, each a quarter second after the last: the button and
// whether it hands the move over.
TEST_P(HandOver, OnlyTheButtonOfThePlayerOnMoveHandsOverAndStampsLastMove) {
    const HandOverCase& h = GetParam();
    if (h.state != GameState::Stopped) {
        c.CbAvvia.UserClick();
    }
    if (h.state == GameState::Paused) {
        c.CbSospendi.UserClick();
    }
    if (h.swapped) {
        c.CkSwap.UserClick();
    }
    // The button that ends White's move is 1, or 2 once the sides are swapped; Black has the
    // other.
    const std::int16_t whites = h.swapped ? 2 : 1;
    const std::int16_t blacks = h.swapped ? 1 : 2;
    struct Press {
        std::int16_t button;
        Color after;
    };
    const std::vector<Press> releases = {
        {blacks, colors::kWhite}, {3, colors::kWhite},      {4, colors::kWhite},
        {whites, colors::kBlack}, {whites, colors::kBlack}, {3, colors::kBlack},
        {blacks, colors::kWhite}, {blacks, colors::kWhite},
    };
    for (std::size_t n = 0; n < releases.size(); ++n) {
        SCOPED_TRACE("release " + std::to_string(n));
        // Time moves on without a tick, so a new LastMove can only come from the release. A
        // quarter second is exact in single precision at this hour, so the stamps can be compared
        // for equality.
        time.Advance(0.25);
        const Color before = c.AreaMossa.BackColor();
        const float lastMove = form.Variables().LastMove;
        Release(releases[n].button);
        EXPECT_EQ(c.AreaMossa.BackColor(), releases[n].after);
        // A hand-over is told by the change of colour from before; without one, LastMove must keep
        // its old value.
        const bool handedOver = releases[n].after != before;
        EXPECT_EQ(form.Variables().LastMove,
                  handedOver ? static_cast<float>(time.SecondsSinceMidnight()) : lastMove);
        ExpectState(form, h.state);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, HandOver,
                         ::testing::Values(HandOverCase{"Stopped", GameState::Stopped, false},
                                           HandOverCase{"Running", GameState::Running, false},
                                           HandOverCase{"Paused", GameState::Paused, false},
                                           HandOverCase{"StoppedSwapped", GameState::Stopped, true},
                                           HandOverCase{"RunningSwapped", GameState::Running, true},
                                           HandOverCase{"PausedSwapped", GameState::Paused, true}),
                         ByCaseName());

}  // namespace
}  // namespace tavrolo::testing
