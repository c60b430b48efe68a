// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>

#include "ctimers.h"
#include "support/time_control_expectations.h"
#include "toolkit/time_of_day.h"

namespace tavrolo::testing {

// The first byte of an event, taken modulo kEventKinds, and what follows it.
enum EventKind : std::uint8_t {
    kStartOrEnd = 0,
    kPauseOrContinue = 1,
    kCountdownBox = 2,
    kSwapBox = 3,
    // Also kRelease + 1. A byte: below 224, button (byte % 2) + 1; above,
    // one of the codes that mean nothing.
    kRelease = 4,
    // A byte, even for WLim, odd for BLim; then a text.
    kTypeLimit = 6,
    // A byte for the box; then a text.
    kTypeReadout = 7,
    // Also kShortTick + 1 to + 4. A byte: milliseconds since the last event.
    kShortTick = 8,
    // Two bytes, high first: sixteenths of a second.
    kLongTick = 13,
    // Three bytes, high first: eighths of a second, below a day.
    kDayTick = 14,
    // A byte: % 4 == 0 a tick at midnight, 1 a tick byte / 4096 s before it,
    // otherwise byte milliseconds pass without a tick.
    kMidnight = 15,
    // A byte: byte % 7 + 2 inputs without a tick between them, each a byte
    // of kBurstInput.
    kBurst = 16,
    // A byte: a key sequence of ShiftKeys, % kShiftKeySequences.
    kShiftKeys = 17,
    kEventKinds = 18,
};
// One input of a burst: (byte >> 3) milliseconds pass, then byte % 8 is
// one of these.
enum BurstInput : std::uint8_t {
    // The player on move's own mouse button (three of the eight codes).
    kOwnButton = 0,
    // The player on move's own Shift key, tapped (two of the eight).
    kOwnShift = 3,
    kOtherButton = 5,
    kOtherShift = 6,
    // A button code that means nothing.
    kMeaninglessButton = 7,
};
// The key sequences: a lone tap of the left or the right Shift; a left tap
// with the platform's auto-repeat in between; and five that are no tap: a
// capital letter typed with the left Shift, a mouse button pressed while
// the right Shift is down, the window losing the keyboard while the left
// Shift is down, a capital with the left Shift let go before the letter,
// and a capital typed while the left Shift repeats, which goes on
// repeating after it.
enum ShiftKeys : std::uint8_t {
    kLeftTap = 0,
    kRightTap = 1,
    kLeftTapRepeated = 2,
    kCapitalLetter = 3,
    kShiftClick = 4,
    kKeyboardLost = 5,
    kShiftLetGoBeforeTheLetter = 6,
    kCapitalWhileRepeating = 7,
    kShiftKeySequences = 8,
};
// A text: a byte below 128 picks one of the model's special texts; from
// 128 on, byte % 24 bytes follow and are the text.
inline constexpr std::uint8_t kTextOfItsOwn = 144;

// The three states of the commands, and a window in none of them.
enum class EventModelState { Stopped, Running, Paused, Broken };

// The whole window, headless, driven by a sequence of user events and
// ticks decoded from bytes: clicks on every button and check box, releases
// of any mouse button code over the move area, Shift keys tapped and held,
// bursts of several releases and taps between two ticks, any text typed
// into the limit boxes and the readouts, ticks after any step of time below
// a day, midnights. After every event it checks what must hold in every
// state:
// - the state table of the commands (captions, enabled states, Running),
//   against the state the events so far must have led to: a Start whose
//   limits the clock can time gives Running, any other leaves it Stopped;
// - the move area's colour after a release or a tap;
// - the limits the clock took at Start: the minutes last typed into each
//   player's own box while they were open, in seconds, counting down; 0
//   counting up;
// - after a running tick, the six readouts show the figures of the accounts;
//   counting down, each figure is that limit less the used time, and
//   counting up it stays 0; each readout's colours are those its figure
//   calls for;
// - within a game a player's used time never decreases;
// - after a running tick, the used times of both players add up to the
//   running time since Start, to single-precision rounding, and each
//   player's used time is the running time during which he had the move.
//
// The expected times come from the history of events alone, on a time of
// day the model counts itself, read in single precision as the clock reads
// it; the fake time of day the clock reads must agree with it after every
// event. The clock runs, as far
// as the accounts go, from a tick that ran them to the next tick: Start,
// Pause and Continue take effect at their ticks, so nobody is charged from
// Start to the first running tick, the stretch up to the first paused tick
// is charged, and the stretch from Continue to the next tick is not. While
// the clock runs, the move changes hands at each release or tap that turns
// the move area's colour, and every stretch between two such moments, or
// between one and a tick, goes to the player on move during it.
//
// Given a time control, as the command line gives it, the clock plays it
// as the program would have it play, and the model expects what its own
// reading of the control says (TimeControlExpectations): counting down,
// each player's limit gains his increments and his periods' times, exact
// to the single-precision figure, the moves left to the time control are
// the model's count, and with a delay the countdown figure is the limit
// less the used time plus the delay stood. Where the clock refuses the
// control the model must refuse it too, and the other way round.
//
// The same bytes always give the same events, so a failure is reproduced
// from its bytes (or from the seed that made them).
class EventModel {
public:
    EventModel();
    // The clock started with --time-control `written` and --delay `delay`,
    // each nothing where not given.
    EventModel(const std::optional<std::string>& written, const std::optional<std::string>& delay);
    EventModel(const EventModel&) = delete;
    EventModel& operator=(const EventModel&) = delete;

    // Runs the events the bytes describe, until they run out or an
    // invariant fails. Returns the failure with the events that led to it,
    // or an empty text.
    std::string Run(std::span<const std::uint8_t> bytes);

    // Events run so far.
    std::size_t Events() const { return events_; }
    // Shows `observer` the window after every event that kept the
    // invariants.
    void AfterEachEvent(std::function<void(CTimers&)> observer) {
        afterEach_ = std::move(observer);
    }

private:
    using State = EventModelState;
    using Player = window::Player;

    class Bytes;

    void SetUpTimeControl(const std::optional<std::string>& written,
                          const std::optional<std::string>& delay);
    // One event; its description goes to the trace.
    void Step(Bytes& in);
    void Burst(Bytes& in, std::ostream& what);
    void PressShiftKeys(std::uint8_t sequence, std::ostream& what);
    // A release of `button` over the move area, and a tap of the Shift key
    // standing for it.
    void Release(std::int16_t button);
    void Tap(toolkit::Key key);
    // What a release of `button`, or the tap standing for it, must do.
    void ExpectRelease(std::int16_t button);
    // The side of the window whose button ends the current move.
    bool LeftEndsTheMove() const;
    void Tick(double seconds);
    void PassTime(double seconds);
    // The model's time of day as the clock reads it, and how far that has
    // moved on since an earlier reading.
    float Reading() const;
    double Since(float reading) const;
    // The commands as the model expects them to move the game.
    void StartOrEnd();
    void PauseOrContinue();
    void CountdownBox();
    void TypeLimit(Player p, const std::string& text);
    // A limit as the model works it out from a typed text: its minutes in
    // seconds, in single precision.
    static float LimitOf(const std::string& typed);
    bool LimitsCanBeTimed() const;
    std::string TypedText(Bytes& in);

    State Observed() const;
    // The failed invariant, or an empty text.
    std::string Check(State before, State expected);
    std::string CheckInputs();
    std::string CheckReadouts();
    std::string CheckColors(Player p, float rest);
    std::string CheckAccounts();
    std::string CheckTimeControl();
    std::string Failure(const std::string& what);
    // What the rounding of the accounts' sums to single precision may
    // leave between the clock's used times and the model's.
    double Slack() const;
    TimeControlExpectations::Used ChargedTo() const { return {chargedTo_[0], chargedTo_[1]}; }

    // What the clock reads; the model keeps its own count beside it.
    toolkit::FakeTimeOfDay time_;
    double timeOfDay_;
    CTimers form_;
    std::function<void(CTimers&)> afterEach_;
    window::CTimersControls& c_;

    std::size_t events_ = 0;
    std::deque<std::string> trace_;
    State state_ = State::Stopped;
    // The event just run was a tick that ran the accounts.
    bool tickRan_ = false;
    std::uint32_t expectedColor_ = 0;
    // The countdown box ticked; the texts last typed into the limit boxes
    // while they were open, White's then Black's, and the limits taken from
    // them at the latest Start.
    bool countdown_ = false;
    std::string typedLimit_[2];
    // The limits and what the time control adds to them.
    TimeControlExpectations controls_;
    // A fault found before the first event: the clock's reading of the
    // time control against the model's.
    std::string setUpFailure_;
    // Time passed since the previous tick; that tick's reading and whether
    // it ran the accounts; the reading at the latest tick or hand-over.
    double sinceTick_ = 0;
    float readingAtTick_ = 0;
    bool lastTickRan_ = false;
    float readingAtMark_ = 0;
    // Since the last Start: the running time charged, to both and to each
    // player, and the number of segment boundaries (hand-overs, pauses,
    // continues) and of midnights.
    double charged_ = 0;
    double chargedTo_[2] = {0, 0};
    int boundaries_ = 0;
    int midnights_ = 0;
    float lastUsed_[2] = {0, 0};
};

}  // namespace tavrolo::testing
