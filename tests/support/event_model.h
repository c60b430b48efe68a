// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "ctimers.h"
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
    kEventKinds = 16,
};
// A text: a byte below 128 picks one of the model's special texts; from
// 128 on, byte % 24 bytes follow and are the text.
inline constexpr std::uint8_t kTextOfItsOwn = 144;

// The three states of the commands, and a window in none of them.
enum class EventModelState { Stopped, Running, Paused, Broken };

// The whole window, headless, driven by a sequence of user events and
// ticks decoded from bytes: clicks on every button and check box, releases
// of any mouse button code over the move area, any text typed into the limit
// boxes and the readouts, ticks after any step of time below a day,
// midnights. After every event it checks what must hold in every state:
// - the state table of the commands (captions, enabled states, Running),
//   against the state the events so far must have led to: a Start whose
//   limits the clock can time gives Running, any other leaves it Stopped;
// - the move area's colour after a release;
// - after a running tick, the six readouts show the figures of the accounts
//   and, counting down, each figure is the limit less the used time;
// - within a game a player's used time never decreases;
// - conservation: after a running tick, the used times of both players add
//   up to the running time since Start, to single-precision rounding; and
//   each player's used time is the running time he had the move.
//
// Running time is counted tick by tick, as the clock counts it, on the time
// of day as the clock reads it (in single precision): the stretch between
// two consecutive ticks is charged when the first of them ran the accounts
// and the second runs them too or is the first paused tick (which closes
// the segment of the player on move). So nobody is charged
// from Start to the first running tick, the stretch up to the first paused
// tick is charged, and the stretch from Continue to the next tick is not.
// A Start between two ticks begins a new count. A stretch goes to the
// player on move at its first tick; if the move area has changed colour
// since, the clock charges him up to the last change (the release) and the
// other player from there.
//
// The same bytes always give the same events, so a failure is reproduced
// from its bytes (or from the seed that made them).
class EventModel {
public:
    EventModel();
    EventModel(const EventModel&) = delete;
    EventModel& operator=(const EventModel&) = delete;

    // Runs the events the bytes describe, until they run out or an
    // invariant fails. Returns the failure with the events that led to it,
    // or an empty text.
    std::string Run(std::span<const std::uint8_t> bytes);

    // Events run so far.
    std::size_t Events() const { return events_; }

private:
    using State = EventModelState;

    class Bytes;

    // One event; its description goes to the trace.
    void Step(Bytes& in);
    void Tick(double seconds);
    void PassTime(double seconds);
    // The time of day as the clock reads it, and how far that has moved on
    // since the previous tick's reading.
    float Reading();
    double SinceTickReading();
    // The commands as the model expects them to move the game.
    void StartOrEnd();
    void PauseOrContinue();
    bool LimitsCanBeTimed() const;
    std::string TypedText(Bytes& in);

    State Observed() const;
    // The failed invariant, or an empty text.
    std::string Check(State before, State expected);
    std::string CheckReadouts();
    std::string CheckAccounts();
    std::string Failure(const std::string& what);

    toolkit::FakeTimeOfDay time_;
    CTimers form_;
    window::CTimersControls& c_;

    std::size_t events_ = 0;
    std::deque<std::string> trace_;
    State state_ = State::Stopped;
    // The event just run was a tick that ran the accounts.
    bool tickRan_ = false;
    std::uint32_t expectedColour_ = 0;
    // Time passed since the previous tick; that tick's reading, whether it
    // ran the accounts and the move area's colour then; how far the reading
    // had moved on from it when the move area last changed colour.
    double sinceTick_ = 0;
    float readingAtTick_ = 0;
    bool lastTickRan_ = false;
    std::uint32_t colourAtTick_ = 0;
    double releasedSinceTick_ = 0;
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
