// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "support/event_seeds.h"

namespace tavrolo::testing {

// Whole games to a time control, as the timed event fuzzer reads its
// inputs: the time control written out (WrittenTimeControl), then the
// game's events in the event model's byte code. A blitz game of forty
// moves with pauses, a classical one across its time control, quick and
// slow moves within and beyond a delay with a pause inside it, a flag
// falling in an increment game that goes on, and periods repeated with
// time odds, bursts and Shift taps.
std::vector<EventSeed> TimedEventSeeds();

}  // namespace tavrolo::testing
