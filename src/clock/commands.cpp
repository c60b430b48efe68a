// The players' commands: the move area, Start/End, Pause/Continue and the
// countdown switch. They change state only; all timekeeping is the tick's.
#include <string>

#include "clock/game_clock.h"
#include "toolkit/services.h"
#include "window/texts.h"

namespace tavrolo::clock {

namespace {

using toolkit::colors::kBlack;
using toolkit::colors::kWhite;

constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;
constexpr double kSecondsPerMinute = 60;

}  // namespace

void GameClock::AreaMossa_MouseUp(std::int16_t& button) {
    if (c_.CkSwap.Value() == 1) {
        if (button == kRightButton) {
            button = kLeftButton;
        } else if (button == kLeftButton) {
            button = kRightButton;
        }
    }
    toolkit::PictureBox& area = c_.AreaMossa;
    // The colour is written before the stamp; the tick acts on the colour the
    // next time it runs the accounts, whatever the state of the game.
    if (area.BackColor() == kWhite && button == kLeftButton) {
        area.SetBackColor(kBlack);
        v_.LastMove = static_cast<float>(time_.SecondsSinceMidnight());
    } else if (button == kRightButton && area.BackColor() == kBlack) {
        area.SetBackColor(kWhite);
        v_.LastMove = static_cast<float>(time_.SecondsSinceMidnight());
    }
}

void GameClock::CbAvvia_Click() {
    const bool ending = v_.Running;
    if (ending) {
        for (PlayerAccount* account : {&v_.W, &v_.B}) {
            account->First = 0;
            account->Rest = 0;
            account->Used = 0;
        }
        c_.CkLimit.SetEnabled(true);
        if (c_.CkLimit.Value() == 1) {
            c_.WLim.SetEnabled(true);
        }
    } else {
        c_.CkLimit.SetEnabled(false);
        c_.WLim.SetEnabled(false);
    }
    c_.BLim.SetEnabled(c_.WLim.Enabled());
    c_.CbAvvia.SetCaption(std::string(ending ? window::texts::kStart : window::texts::kEnd));
    c_.CbSospendi.SetEnabled(!ending);
    SetLimits();
    if (!ending) {
        // Both readouts zeroed, interleaved as the players see them appear;
        // each write recolours its readout.
        for (std::int16_t i = 0; i < 3; ++i) {
            c_.TnT1(i).SetText(std::string(window::texts::kReadoutZero));
            c_.TnT2(i).SetText(std::string(window::texts::kReadoutZero));
        }
    }
    v_.Running = !v_.Running;
}

void GameClock::SetLimits() {
    const bool countdown = c_.CkLimit.Value() == 1;
    for (Player p : {Player::White, Player::Black}) {
        v_.Account(p).Limit =
            countdown ? static_cast<float>(toolkit::TextToNumber(c_.LimitBox(p).Text()) *
                                           kSecondsPerMinute)
                      : 0.0f;
    }
}

void GameClock::CbSospendi_Click() {
    v_.Running = !v_.Running;
    c_.CbAvvia.SetEnabled(v_.Running);
    c_.CbSospendi.SetCaption(
        std::string(v_.Running ? window::texts::kPause : window::texts::kContinue));
}

void GameClock::CkLimit_Click() {
    c_.WLim.SetEnabled(c_.CkLimit.Value() == 1);
    c_.BLim.SetEnabled(c_.WLim.Enabled());
}

}  // namespace tavrolo::clock
