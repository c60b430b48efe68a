// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt backing adds to a tick, on the offscreen platform: one full
// repaint of a dial, and a tick together with the repaints it causes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "bench_window.h"
#include "toolkit/qt/window_backing.h"

namespace tavrolo::bench {
namespace {

// The window as the program shows it, with the backing's own timer stopped
// so that only the benchmark fires the tick.
class ShownWindow {
public:
    explicit ShownWindow(GameState state) : window_(state), backing_(Controls().CTimers) {
        backing_.Show();
        for (QTimer* timer : backing_.TopLevel().findChildren<QTimer*>()) {
            timer->stop();
        }
        QApplication::processEvents();
    }

    window::CTimersControls& Controls() { return window_.Form().Controls(); }
    QWidget& WhiteDial() { return *backing_.WidgetOf(Controls().Oro1); }

    // One tick, then the repaints it asked for.
    void TickAndPaint() {
        window_.TickOnce();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

private:
    BenchWindow window_;
    toolkit::qt::WindowBacking backing_;
};

void DialRepaint(benchmark::State& state) {
    ShownWindow window(GameState::Running);
    QWidget& dial = window.WhiteDial();
    for (auto _ : state) {
        dial.repaint();
    }
}
BENCHMARK(DialRepaint);

void TickAndPaintIn(benchmark::State& state, GameState game) {
    ShownWindow window(game);
    for (auto _ : state) {
        window.TickAndPaint();
    }
}
BENCHMARK_CAPTURE(TickAndPaintIn, NoGameOn, GameState::NoGame)->Iterations(kTicksPerRun / 10);
BENCHMARK_CAPTURE(TickAndPaintIn, CountdownRunning, GameState::Running)
    ->Iterations(kTicksPerRun / 10);

}  // namespace
}  // namespace tavrolo::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
