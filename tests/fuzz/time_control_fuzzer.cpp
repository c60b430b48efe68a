// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time control's reader against the event model's own reading of the
// same notation: every input, split at its first newline into a written
// time control and a delay (none without a newline), must be taken by both
// or refused by both, and where taken read as the same periods and delay; a
// refusal must quote the option it refuses.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "clock/time_control_reading.h"
#include "support/model_time_control.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& written,
                       const std::optional<std::string>& delay, const std::string& fault) {
    std::fprintf(stderr, "%s: --time-control '%s' --delay '%s': %s\n", what, written.c_str(),
                 delay.value_or("(none)").c_str(), fault.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const std::string written(text.substr(0, newline));
    const std::optional<std::string> delay =
        newline == std::string_view::npos ? std::nullopt
                                          : std::optional(std::string(text.substr(newline + 1)));
    const tavrolo::clock::TimeControlReading clock =
        tavrolo::clock::ReadTimeControl(written, delay);
    const auto model = tavrolo::testing::ModelTimeControl::Read(written, delay);
    if (model.has_value() != clock.fault.empty()) {
        Fail(model ? "the clock refuses what the model takes"
                   : "the clock takes what the model refuses",
             written, delay, clock.fault);
    }
    if (!model) {
        const bool quotesWritten = clock.fault.find("'" + written + "'") != std::string::npos;
        const bool quotesDelay = delay && clock.fault.find("'" + *delay + "'") != std::string::npos;
        if (!quotesWritten && !quotesDelay) {
            Fail("the refusal quotes neither option", written, delay, clock.fault);
        }
        return 0;
    }
    const auto& periods = clock.control.periods;
    bool same = periods.size() == model->Periods().size() && clock.control.delay == model->Delay();
    for (std::size_t i = 0; same && i < periods.size(); ++i) {
        const auto& p = model->Periods()[i];
        same = periods[i].moves == p.moves && periods[i].seconds == p.seconds &&
               periods[i].increment == p.increment;
    }
    if (!same) {
        Fail("the clock reads other periods than the model", written, delay, "");
    }
    return 0;
}
