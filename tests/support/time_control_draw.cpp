// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/time_control_draw.h"

#include <iterator>

namespace tavrolo::testing {

namespace {

// How the written time control and the delay come, by the first byte's value modulo 8:
// mostly drawn, now and then none, a text of its own or a mangled one.
enum Way : std::uint8_t { kNone = 0, kDrawn = 2, kMangled = 6, kWritten = 7 };
constexpr std::uint8_t kWays = 8;

Way WayOfWriting(std::uint8_t byte) {
    const auto way = static_cast<std::uint8_t>(byte % kWays);
    return way < kDrawn ? kNone : way < kMangled ? kDrawn : static_cast<Way>(way);
}

// A delay is given less often than a time control, and is mostly short.
Way WayOfDelay(std::uint8_t byte) {
    const auto way = static_cast<std::uint8_t>(byte % kWays);
    return way < 4 ? kNone : way < kMangled ? kDrawn : static_cast<Way>(way);
}

// Few moves, so that a random game reaches a period's end; 40, as played.
const char* const kMoves[] = {"1", "2", "3", "1", "2", "40", "5", "0"};
// Seconds from none to the clock's largest, short ones foremost so that
// flags fall.
const char* const kSeconds[] = {"0",  "1",  "2",   "3",   "5",   "10",   "20",   "30",
                                "60", "90", "180", "300", "900", "1800", "5400", "16777216"};
const char* const kIncrements[] = {"",   "",   "",   "+0",  "+1",  "+1",  "+2", "+2",
                                   "+3", "+5", "+5", "+10", "+30", "+60", "+1", "+16777216"};
const char kStray[] = {':', '/', '+', '-', '.', '*', '?', ' ', 'x', '0', '9'};

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t Next() { return used_ < bytes_.size() ? bytes_[used_++] : 0; }
    std::size_t Used() const { return used_; }
    std::string Text() {
        std::string text;
        for (int length = Next(); length > 0; --length) {
            text += static_cast<char>(Next());
        }
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

template <typename T, std::size_t N>
const T& Pick(const T (&table)[N], std::uint8_t byte) {
    return table[byte % N];
}

std::string Periods(Bytes& in) {
    std::string written;
    const int periods = in.Next() % 3 + 1;
    for (int i = 0; i < periods; ++i) {
        const std::uint8_t movesByte = in.Next();
        std::string_view moves = Pick(kMoves, movesByte);
        // The rest of the game before another period, which the clock
        // refuses, only now and then.
        if (moves == "0" && i + 1 < periods && movesByte >= 64) {
            moves = "2";
        }
        const std::string_view seconds = Pick(kSeconds, in.Next());
        const std::string_view increment = Pick(kIncrements, in.Next());
        if (i > 0) {
            written += ':';
        }
        // Without a number of moves a period is the rest of the game.
        if (moves != "0") {
            written += std::string(moves) + '/';
        }
        written += std::string(seconds) + std::string(increment);
    }
    return written;
}

}  // namespace

DrawnTimeControl DrawTimeControl(std::span<const std::uint8_t> bytes) {
    Bytes in(bytes);
    DrawnTimeControl drawn;
    switch (WayOfWriting(in.Next())) {
        case kNone:
            break;
        case kDrawn:
            drawn.written = Periods(in);
            break;
        case kMangled: {
            std::string written = Periods(in);
            const std::uint8_t stray = in.Next();
            written.insert(stray % (written.size() + 1), 1, Pick(kStray, stray));
            drawn.written = written;
            break;
        }
        case kWritten:
            drawn.written = in.Text();
            break;
    }
    const std::uint8_t delay = in.Next();
    switch (WayOfDelay(delay)) {
        case kNone:
            break;
        case kDrawn:
            drawn.delay = std::to_string(delay / kWays % 8);
            break;
        case kMangled:
            // Up to a few minutes.
            drawn.delay = std::to_string(in.Next());
            break;
        case kWritten:
            drawn.delay = in.Text();
            break;
    }
    drawn.bytes = in.Used();
    return drawn;
}

std::vector<std::uint8_t> WrittenTimeControl(std::optional<std::string_view> written,
                                             std::optional<std::string_view> delay) {
    std::vector<std::uint8_t> bytes;
    const auto write = [&bytes](std::string_view text) {
        bytes.push_back(kWritten);
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    };
    if (written) {
        write(*written);
    } else {
        bytes.push_back(kNone);
    }
    if (delay) {
        write(*delay);
    } else {
        bytes.push_back(kNone);
    }
    return bytes;
}

}  // namespace tavrolo::testing
