// What one firing of the 100 ms timer costs on the headless window: the
// tick, the readout writes with their colour handlers, and UpdateDials.
// No drawing; the Qt backing's share is measured by the dial paint bench.

#include <benchmark/benchmark.h>

#include "ctimers.h"
#include "toolkit/time_of_day.h"

namespace tavrolo {
namespace {

constexpr double kTenOClock = 36000;
constexpr double kTimerPeriodSeconds = 0.1;

// Each case runs this many ticks of 0.1 s: about five and a half hours of
// play from ten o'clock, so no run crosses midnight, and with a ten-hour
// limit the countdown never reaches overtime.
constexpr benchmark::IterationCount kTicksPerRun = 200000;
constexpr const char* kLongLimitMinutes = "600";

enum class GameState { NoGame, Running, Paused };

// The whole window on a time of day that moves only when told.
class BenchWindow {
  public:
    explicit BenchWindow(GameState state) : form_(time_) {
        form_.Initialize();
        window::CTimersControls& c = form_.Controls();
        if (state == GameState::NoGame) {
            return;
        }
        c.WLim.UserType(kLongLimitMinutes);
        c.BLim.UserType(kLongLimitMinutes);
        c.CbAvvia.UserClick();
        TickOnce();  // White's first run.
        if (state == GameState::Paused) {
            c.CbSospendi.UserClick();
            TickOnce();  // The first paused tick closes White's segment.
        }
    }

    void TickOnce() {
        time_.Advance(kTimerPeriodSeconds);
        form_.Controls().CTime.Fire();
    }

  private:
    toolkit::FakeTimeOfDay time_{kTenOClock};
    CTimers form_;
};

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
}  // namespace tavrolo
