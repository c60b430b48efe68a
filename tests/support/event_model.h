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

// The three states of the commands, and a window in none of them.
enum class EventModelState { Stopped, Running, Paused, Broken };

// The whole window, headless, driven by a sequence of user events and
// ticks decoded from bytes: clicks on every button and check box, releases
// of any mouse button code over the move area, any text typed into the limit
// boxes and the readouts, ticks after any step of time below a day,
// midnights. After every event it checks what must hold in every state:
// - the state table of the commands (captions, enabled states, Running),
//   and each command's move from one state to the next;
// - the move area's colour after a release;
// - after a running tick, the six readouts show the figures of the accounts
//   and, counting down, each figure is the limit less the used time;
// - within a game a player's used time never decreases;
// - the time charged to both players never exceeds the time since Start.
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
    // Set by the event just run.
    bool tickRan_ = false;
    std::uint32_t expectedColour_ = 0;
    // Since the last Start.
    double sinceStart_ = 0;
    int handOversAndPauses_ = 0;
    float lastUsed_[2] = {0, 0};
};

}  // namespace tavrolo::testing
