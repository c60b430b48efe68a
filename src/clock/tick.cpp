// The 100 ms tick: timestamps, pause bookkeeping, the account of the player
// on move, the figures and the six readout writes.
#include <cmath>

#include "clock/game_clock.h"
#include "clock/two_digits.h"
#include "toolkit/services.h"
#include "window/texts.h"

namespace tavrolo::clock {

namespace {

constexpr std::int32_t kSecondsPerDay = 86400;

// Single-precision sum, formed at double precision and rounded once.
float Sum(double a, double b) { return static_cast<float>(a + b); }

}  // namespace

float GameClock::Timestamp(float timeOfDay) const {
    return Sum(timeOfDay, static_cast<std::int32_t>(tick_.Days) * kSecondsPerDay);
}

void GameClock::Tick() {
    const float timeOfDay = static_cast<float>(time_.SecondsSinceMidnight());
    float now = Timestamp(timeOfDay);

    const bool paused = c_.CbSospendi.Caption() == window::texts::kContinue && !v_.Running;
    if (paused) {
        CloseSegmentForPause(now);
    } else if (tick_.TurnStart == 0) {
        // After Continue this restarts the segment; with no game on it only
        // stamps a value that the first running tick replaces.
        tick_.TurnStart = now;
    }
    if (!v_.Running) {
        return;
    }

    // A time of day earlier than the last hand-over means midnight has passed.
    if (now < v_.LastMove) {
        ++tick_.Days;
        now = Timestamp(timeOfDay);
    }

    ChargePlayerOnMove(now);
    float shownW = 0;
    float shownB = 0;
    ComputeFigures(shownW, shownB);
    WriteReadout(Player::White, shownW);
    WriteReadout(Player::Black, shownB);
}

void GameClock::CloseSegmentForPause(float now) {
    if (tick_.TurnStart == 0) {
        return;
    }
    PlayerAccount& onMove = v_.Account(tick_.OnMoveW ? Player::White : Player::Black);
    onMove.Bank = Sum(onMove.Bank, static_cast<double>(now) - tick_.TurnStart);
    tick_.TurnStart = 0;
}

void GameClock::ChargePlayerOnMove(float now) {
    const bool whiteOnMove = c_.AreaMossa.BackColor() == toolkit::colors::kWhite;
    const Player p = whiteOnMove ? Player::White : Player::Black;
    PlayerAccount& mover = v_.Account(p);

    if (tick_.OnMoveW != whiteOnMove) {
        // The time from the other player's last running tick to this one is
        // charged to neither player.
        PlayerAccount& other = v_.Account(window::Opponent(p));
        other.Bank = other.Used;
        tick_.TurnStart = now;
        tick_.OnMoveW = whiteOnMove;
    }
    if (mover.First == 0) {
        mover.First = now;
        tick_.OnMoveW = whiteOnMove;
        tick_.TurnStart = now;
        mover.Bank = 0;
    }
    mover.Used = Sum(static_cast<double>(now) - tick_.TurnStart, mover.Bank);
}

void GameClock::ComputeFigures(float& shownW, float& shownB) {
    if (c_.CkLimit.Value() != 1) {
        shownW = v_.W.Used;
        shownB = v_.B.Used;
        return;
    }
    for (PlayerAccount* account : {&v_.W, &v_.B}) {
        account->Rest = Sum(account->Limit, -static_cast<double>(account->Used));
        if (account->Rest <= 0) {
            // From the moment time runs out the readout counts the overtime
            // upwards, starting at one second.
            account->Rest = Sum(account->Rest, -1.0);
        }
    }
    shownW = std::fabs(v_.W.Rest);
    shownB = std::fabs(v_.B.Rest);
}

void GameClock::WriteReadout(Player p, float shown) {
    // The figures are taken at double precision; the remainders come from
    // fmod, which equals the truncating remainder of the whole numbers for
    // every value and, unlike a conversion to a 32-bit integer, cannot
    // overflow for display values of 2^31 s and more.
    const double wholeMinutes = toolkit::Floor(static_cast<double>(shown) / 60);
    const double wholeSeconds = toolkit::Floor(shown);

    float hours = static_cast<float>(static_cast<double>(static_cast<float>(wholeMinutes)) / 60);
    float minutes = static_cast<float>(std::fmod(wholeMinutes, 60));
    float seconds = static_cast<float>(std::fmod(wholeSeconds, 60));

    auto& boxes = c_.Readout(p);
    boxes(0).SetText(TwoDigits(hours));
    boxes(1).SetText(TwoDigits(minutes));
    boxes(2).SetText(TwoDigits(seconds));
}

}  // namespace tavrolo::clock
