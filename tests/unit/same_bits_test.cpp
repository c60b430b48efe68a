// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's figures are single-precision numbers with double-precision
// intermediates, rounded as they are stored, so every processor and
// compiler the clock is built for must work out the same bits. This test
// runs the event model's games and folds every figure, after every event,
// into one fingerprint, which must be the one amd64 gives
// (scripts/cross-test.sh runs it on the other processors and on Windows).
// A change to the clock that changes a figure on purpose changes the
// fingerprint too: take the new one from amd64, and only from there.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/event_model.h"
#include "support/event_seeds.h"
#include "support/time_control_draw.h"
#include "support/timed_event_seeds.h"

namespace tavrolo::testing {
namespace {

// FNV-1a, 64 bits: a fingerprint that any one changed bit changes.
class Fingerprint {
public:
    void Add(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            AddByte(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    void Add(const std::string& text) {
        for (const char c : text) {
            AddByte(static_cast<std::uint8_t>(c));
        }
        AddByte(0);
    }
    // The accounts, LastMove and the six readouts.
    void AddFigures(CTimers& form) {
        const clock::WindowVariables& v = form.Variables();
        for (const clock::PlayerAccount* account : {&v.W, &v.B}) {
            for (const float figure :
                 {account->First, account->Bank, account->Used, account->Limit, account->Rest}) {
                Add(figure);
            }
        }
        Add(v.LastMove);
        for (const window::Player p : window::kPlayers) {
            for (std::int16_t i = 0; i < 3; ++i) {
                Add(form.Controls().Readout(p)(i).Text());
            }
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    void AddByte(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3u;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// The same bytes on every processor and C++ library, unlike the standard
// library's distributions: a linear congruential sequence.
std::vector<std::uint8_t> PortableBytes(std::uint32_t seed, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (auto& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

void Fold(Fingerprint& fingerprint, const std::vector<std::uint8_t>& bytes) {
    EventModel model;
    model.AfterEachEvent([&fingerprint](CTimers& form) { fingerprint.AddFigures(form); });
    ASSERT_EQ(model.Run(bytes), "");
}

// A game to the time control its first bytes draw.
void FoldTimed(Fingerprint& fingerprint, const std::vector<std::uint8_t>& bytes) {
    const DrawnTimeControl drawn = DrawTimeControl(bytes);
    EventModel model(drawn.written, drawn.delay);
    model.AfterEachEvent([&fingerprint](CTimers& form) { fingerprint.AddFigures(form); });
    ASSERT_EQ(model.Run(std::span<const std::uint8_t>(bytes).subspan(drawn.bytes)), "");
}

TEST(SameBitsEverywhere, TheFiguresOfEveryTimedGameAreAmd64s) {
    Fingerprint fingerprint;
    for (const EventSeed& seed : TimedEventSeeds()) {
        FoldTimed(fingerprint, seed.bytes);
    }
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        FoldTimed(fingerprint, PortableBytes(seed, 20000));
    }
    EXPECT_EQ(fingerprint.Value(), 0x74bcd98cf2328c5cu)
        << std::hex << std::showbase << fingerprint.Value();
}

TEST(SameBitsEverywhere, TheFiguresOfEveryEventAreAmd64s) {
    Fingerprint fingerprint;
    for (const EventSeed& seed : EventSeeds()) {
        Fold(fingerprint, seed.bytes);
    }
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Fold(fingerprint, PortableBytes(seed, 20000));
    }
    EXPECT_EQ(fingerprint.Value(), 0x791bd9222ac9df16u)
        << std::hex << std::showbase << fingerprint.Value();
}

}  // namespace
}  // namespace tavrolo::testing
