// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one firing of the 100 ms timer costs on the headless window: the
// tick, the readout writes with their colour handlers, and UpdateDials.
// No drawing; the Qt backing's share is measured by the dial paint bench.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "bench_window.h"
#include "toolkit/picture_box.h"

namespace tavrolo::bench {
namespace {

// The bytes the heap has handed out, where the C library counts them
// (glibc); elsewhere nothing, and the benchmark reports no heap counter.
std::optional<std::size_t> HeapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return std::nullopt;
#endif
}

// Classical, 40 moves in 90 minutes then 30 minutes, 30 s a move, with a
// simple delay of 5 s: every part of the time control the tick reckons
// with. The players' first periods are the long limit.
clock::TimeControl Classical() { return {{{40, 5400, 30}, {0, 1800, 30}}, 5}; }

void TickIn(benchmark::State& state, GameState game, const clock::TimeControl& control = {}) {
    BenchWindow window(game, control);
    for (auto _ : state) {
        window.TickOnce();
        benchmark::ClobberMemory();
    }
}

// The players hand the move back and forth `state.range(0)` times between
// two ticks of a running countdown; the time is the next tick's alone. The
// heap growth counter is what the hand-overs left allocated, per burst.
void HandOversThenTick(benchmark::State& state, const clock::TimeControl& control) {
    BenchWindow window(GameState::Running, control);
    window::CTimersControls& c = window.Form().Controls();
    const auto handOvers = state.range(0);
    const double step = 0.1 / static_cast<double>(handOvers + 1);
    double heapGrowth = 0;
    for (auto _ : state) {
        const std::optional<std::size_t> before = HeapInUse();
        for (std::int64_t i = 0; i < handOvers; ++i) {
            window.Time().Advance(step);
            c.AreaMossa.UserMouseUp(
                i % 2 == 0 ? toolkit::PictureBox::kLeftButton : toolkit::PictureBox::kRightButton,
                0, 0, 0);
        }
        if (const std::optional<std::size_t> after = HeapInUse()) {
            heapGrowth += static_cast<double>(*after) - static_cast<double>(*before);
        }
        window.Time().Advance(step);
        const auto start = std::chrono::steady_clock::now();
        c.CTime.Fire();
        benchmark::ClobberMemory();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (HeapInUse()) {
        state.counters["heap_growth_bytes"] =
            benchmark::Counter(heapGrowth, benchmark::Counter::kAvgIterations);
    }
}

void TickAfterHandOvers(benchmark::State& state) { HandOversThenTick(state, {}); }
// The same to the time control: each hand-over is a move, with its
// increment and, every 40th, the next period's time.
void TickAfterMoves(benchmark::State& state) { HandOversThenTick(state, Classical()); }

// Each burst and its tick take 0.1 s of the window's clock, so no run
// crosses midnight.
BENCHMARK(TickAfterHandOvers)->Arg(0)->Arg(2)->Arg(10000)->Iterations(2000)->UseManualTime();
BENCHMARK(TickAfterMoves)->Arg(0)->Arg(2)->Arg(10000)->Iterations(2000)->UseManualTime();

BENCHMARK_CAPTURE(TickIn, NoGameOn, GameState::NoGame)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, CountdownRunning, GameState::Running)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, CountdownPaused, GameState::Paused)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, TimeControlRunning, GameState::Running, Classical())
    ->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(TickIn, TimeControlPaused, GameState::Paused, Classical())
    ->Iterations(kTicksPerRun);

}  // namespace
}  // namespace tavrolo::bench
