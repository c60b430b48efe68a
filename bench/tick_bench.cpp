// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one firing of the 100 ms timer costs on the headless window: the
// tick, the readout writes with their colour handlers, and UpdateDials.
// No drawing; the Qt backing's share is measured by the dial paint bench.

#include <benchmark/benchmark.h>

#include "bench_window.h"

namespace tavrolo::bench {
namespace {

void TickIn(benchmark::State& state, GameState game) {
    BenchWindow window(game);
    for (auto _ : state) {
        window.TickOnce();
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(TickIn, NoGameOn, GameState::NoGame)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, CountdownRunning, GameState::Running)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, CountdownPaused, GameState::Paused)->Iterations(kTicksPerRun);

}  // namespace
}  // namespace tavrolo::bench
