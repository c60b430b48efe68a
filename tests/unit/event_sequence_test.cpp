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
#include <string>
#include <vector>

#include "support/event_model.h"
#include "support/event_seeds.h"

namespace tavrolo::testing {
namespace {

// Feeds byte strings to an EventModel, a fresh one for each string, and takes an empty result from
// Run as success and other text as the failure found. The strings come from a seeded generator or
// from EventSeeds(). The last test compares those same seeds with the files in the corpus
// directory.
constexpr std::size_t kBytesPerSequence = 20000;

// The distribution draws int because the standard allows it no byte type; values stay within 0 to
// 255, so the cast loses nothing.
std::vector<std::uint8_t> RandomBytes(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(kBytesPerSequence);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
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

// The fuzzer starts from these games; each must keep every invariant.
TEST(EventSequences, WholeGamesOfTheSeedCorpusKeepEveryInvariant) {
    for (const EventSeed& seed : EventSeeds()) {
        EventModel model;
        EXPECT_EQ(model.Run(seed.bytes), "") << seed.name;
    }
}

TEST(EventSequences, TheSeedCorpusInTheTreeIsWhatTheRecipesWrite) {
    for (const EventSeed& seed : EventSeeds()) {
        // Binary mode stops line-end translation, which would change the bytes on some platforms.
        std::ifstream file(std::string(TAVROLO_EVENT_CORPUS) + "/" + seed.name, std::ios::binary);
        ASSERT_TRUE(file) << seed.name << ": run write_event_seeds (docs/FUZZING.md)";
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes, seed.bytes) << seed.name << ": run write_event_seeds (docs/FUZZING.md)";
    }
}

}  // namespace
}  // namespace tavrolo::testing
