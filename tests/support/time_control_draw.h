// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolo::testing {

// A time control drawn from bytes, as a start's options give it: the value
// of --time-control and of --delay, each nothing where not given.
struct DrawnTimeControl {
    std::optional<std::string> written;
    std::optional<std::string> delay;
    // The bytes the draw took from the front; the rest are the game's.
    std::size_t bytes = 0;
};

// Draws a time control from the front of `bytes`. The first byte says how
// the written time control comes, by its value modulo 8: 0 or 1 none; 2 to 5 periods put
// together from the bytes after it (a byte for their number, three for
// each: its moves, seconds and increment, each chosen from figures that
// games and the clock's edges use, with few moves so that random games
// reach the periods' ends); 6 periods as for 2, then a byte that puts a
// stray character into the text, which the clock must refuse or read as
// the model does; 7 a text of its own (a byte for its length, then the
// text). The next byte says how the delay comes: below 4 none; 4 or 5 from
// 0 to 7 seconds by the byte's value; 6 the seconds of the byte after it;
// 7 a text of its own.
DrawnTimeControl DrawTimeControl(std::span<const std::uint8_t> bytes);

// The bytes from which DrawTimeControl draws exactly `written` and `delay`,
// for games written out whole.
std::vector<std::uint8_t> WrittenTimeControl(std::optional<std::string_view> written,
                                             std::optional<std::string_view> delay);

}  // namespace tavrolo::testing
