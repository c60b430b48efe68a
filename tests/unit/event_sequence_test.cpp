// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sequences of events through the whole window, checked after
// every event. Set TAVROLO_EVENT_SEED to run a single seed again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "support/event_model.h"
#include "support/event_script.h"
#include "support/event_seeds.h"
#include "support/time_control_draw.h"
#include "support/timed_event_seeds.h"

namespace tavrolo::testing {
namespace {

// Feeds byte strings to an EventModel, a fresh one for each string, and takes an empty result from
// Run as success and other text as the failure found. The strings come from a seeded generator or
// from EventSeeds(). The last test compares those same seeds with the files in the corpus
// directory.
constexpr std::size_t kBytesPerSequence = 20000;

std::vector<std::uint8_t> RandomBytes(std::uint32_t seed) {
    // The engine's own bits, not a distribution's: each C++ library draws
    // its distributions in its own way, and every build must play the same
    // games, so that a failure on one reproduces on any.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(kBytesPerSequence);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random() >> 24);
    }
    return bytes;
}

std::vector<std::uint32_t> Seeds() {
    // A set variable replaces seeds 1 to 40 with its one number; text that does not begin with a
    // number makes stoul throw.
    if (const char* seed = std::getenv("TAVROLO_EVENT_SEED")) {
        return {static_cast<std::uint32_t>(std::stoul(seed))};
    }
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

TEST(EventSequences, KeepEveryInvariantAfterEveryEvent) {
    std::size_t events = 0;
    for (std::uint32_t seed : Seeds()) {
        EventModel model;
        const std::string failure = model.Run(RandomBytes(seed));
        ASSERT_EQ(failure, "") << "seed " << seed << " (TAVROLO_EVENT_SEED=" << seed << ")";
        events += model.Events();
    }
    // Guards against sequences that pass because hardly anything happened. A single seed run alone
    // must exceed 1000 events too.
    EXPECT_GT(events, 1000u);
}

void ExpectTheCorpusIsWhatTheRecipesWrite(const std::vector<EventSeed>& seeds,
                                          const std::string& folder) {
    for (const EventSeed& seed : seeds) {
        std::ifstream file(folder + "/" + seed.name, std::ios::binary);
        ASSERT_TRUE(file) << seed.name << ": run write_event_seeds (docs/FUZZING.md)";
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes, seed.bytes) << seed.name << ": run write_event_seeds (docs/FUZZING.md)";
    }
}

// Each seed's game to a time control drawn from its first bytes: a
// control the clock and the model must both take or both refuse.
TEST(EventSequences, KeepEveryInvariantWithRandomTimeControls) {
    std::size_t timed = 0;
    for (std::uint32_t seed : Seeds()) {
        const std::vector<std::uint8_t> bytes = RandomBytes(seed);
        const DrawnTimeControl drawn = DrawTimeControl(bytes);
        EventModel model(drawn.written, drawn.delay);
        const std::string failure =
            model.Run(std::span<const std::uint8_t>(bytes).subspan(drawn.bytes));
        ASSERT_EQ(failure, "") << "seed " << seed << " (TAVROLO_EVENT_SEED=" << seed
                               << "), --time-control " << drawn.written.value_or("(none)")
                               << " --delay " << drawn.delay.value_or("(none)");
        timed += drawn.written || drawn.delay ? 1 : 0;
    }
    EXPECT_GT(timed, 0u);
}

// A long game at the timer's own pace, with moves of every length, now
// and then a burst, a pause, a new game or a limit typed: random bytes
// would end a game, or let a flag fall, long before a period ends.
std::vector<std::uint8_t> PlayedGame(std::mt19937& random) {
    Script s;
    s.StartOrEnd();
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    for (int event = 0; event < 3000; ++event) {
        const int pick = below(100);
        if (pick < 55) {
            s.Tick(60 + below(80));
        } else if (pick < 80) {
            s.HandOver();
        } else if (pick < 85) {
            s.ShiftTap();
        } else if (pick < 88) {
            s.Burst({{below(32), kOwnButton}, {below(32), kOwnShift}, {below(32), kOtherButton}});
        } else if (pick < 90) {
            s.PauseOrContinue();
        } else if (pick < 91) {
            s.StartOrEnd();
        } else if (pick < 93) {
            s.TypeLimit(below(2) == 0, std::to_string(below(4)) + "." + std::to_string(below(10)));
        } else if (pick < 94) {
            s.SwapBox();
        } else {
            s.TickAfter(below(40) + 0.5);
        }
    }
    return s.Bytes();
}

TEST(EventSequences, KeepEveryInvariantInGamesPlayedToRandomTimeControls) {
    for (std::uint32_t seed : Seeds()) {
        std::mt19937 random(seed);
        // Periods drawn from the figures games use, and a delay now and then.
        std::vector<std::uint8_t> draw(16);
        for (auto& b : draw) {
            b = static_cast<std::uint8_t>(random());
        }
        draw[0] = 2;
        const DrawnTimeControl drawn = DrawTimeControl(draw);
        EventModel model(drawn.written, drawn.delay);
        ASSERT_EQ(model.Run(PlayedGame(random)), "")
            << "seed " << seed << " (TAVROLO_EVENT_SEED=" << seed << "), --time-control "
            << drawn.written.value_or("(none)") << " --delay " << drawn.delay.value_or("(none)");
    }
}

// The timed fuzzer starts from these games; each must keep every invariant.
TEST(EventSequences, TimedGamesOfTheSeedCorpusKeepEveryInvariant) {
    for (const EventSeed& seed : TimedEventSeeds()) {
        const DrawnTimeControl drawn = DrawTimeControl(seed.bytes);
        ASSERT_TRUE(drawn.written || drawn.delay) << seed.name;
        EventModel model(drawn.written, drawn.delay);
        EXPECT_EQ(model.Run(std::span<const std::uint8_t>(seed.bytes).subspan(drawn.bytes)), "")
            << seed.name;
    }
}

TEST(EventSequences, TheTimedSeedCorpusInTheTreeIsWhatTheRecipesWrite) {
    ExpectTheCorpusIsWhatTheRecipesWrite(TimedEventSeeds(), TAVROLO_TIMED_EVENT_CORPUS);
}

// The fuzzer starts from these games; each must keep every invariant.
TEST(EventSequences, WholeGamesOfTheSeedCorpusKeepEveryInvariant) {
    for (const EventSeed& seed : EventSeeds()) {
        EventModel model;
        EXPECT_EQ(model.Run(seed.bytes), "") << seed.name;
    }
}

TEST(EventSequences, TheSeedCorpusInTheTreeIsWhatTheRecipesWrite) {
    ExpectTheCorpusIsWhatTheRecipesWrite(EventSeeds(), TAVROLO_EVENT_CORPUS);
}

}  // namespace
}  // namespace tavrolo::testing
