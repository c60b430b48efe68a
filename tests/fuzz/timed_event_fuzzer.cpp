// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games to a time control: every input is a time control drawn from its
// first bytes (DrawTimeControl), which the clock and the event model read
// each in its own way and must both take or both refuse, then a sequence of
// events, checked after every event against what the model expects of the
// control.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "support/event_model.h"
#include "support/time_control_draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const tavrolo::testing::DrawnTimeControl drawn = tavrolo::testing::DrawTimeControl(bytes);
    tavrolo::testing::EventModel model(drawn.written, drawn.delay);
    const std::string failure = model.Run(bytes.subspan(std::min(drawn.bytes, size)));
    if (!failure.empty()) {
        std::fprintf(stderr, "--time-control %s --delay %s\n%s\n",
                     drawn.written.value_or("(none)").c_str(),
                     drawn.delay.value_or("(none)").c_str(), failure.c_str());
        std::abort();
    }
    return 0;
}
