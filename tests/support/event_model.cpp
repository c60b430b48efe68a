// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/event_model.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string_view>

#include "clock/time_control_reading.h"
#include "toolkit/services.h"
#include "window/player.h"
#include "window/texts.h"

namespace tavrolo::testing {

namespace {

using toolkit::colors::kBlack;
using toolkit::colors::kWhite;
namespace texts = window::texts;

using toolkit::kSecondsPerDay;
constexpr std::size_t kTraceLength = 40;
// When the window is made: ten in the morning.
constexpr double kStartTimeOfDay = 36000;

// Texts that a number reader has to get right, besides arbitrary bytes.
const std::string_view kSpecialTexts[] = {
    "",
    "15",
    "0",
    "-5",
    "1.5",
    " 15 min",
    "1,5",
    "1e3",
    "1e308",
    "+.5",
    "5.",
    "-0",
    "-.",
    "NaN",
    "inf",
    "0.0000001",
    "35791394",
    "35791395",
    "-35791395",
    "340282350000000000000000000000000000000",
    "3402823500000000000000000000000000000000000",
    "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
    "-00000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
    "\xc3\xa9t\xc3\xa9",
    "\xff\xfe\x00"
    "7",
    "\xe2\x88\x9e",
};

// Mouse button codes other than the two that mean something.
const std::int16_t kOtherButtons[] = {0, 3, 4, 8, 16, -1, 32767, -32768};

std::string ReadoutText(double figure) {
    return figure < 10 ? "0" + std::to_string(static_cast<long long>(figure))
                       : std::to_string(static_cast<long long>(figure));
}

// A display value as the readouts show it: whole hours, the minutes and the
// seconds within them. Worked out on whole seconds, away from the tick's
// own arithmetic; only below 10^9 s, where every way of taking the hours
// agrees.
std::string Expected(float shown) {
    const auto seconds = static_cast<long long>(std::floor(static_cast<double>(shown)));
    return ReadoutText(static_cast<double>(seconds / 3600)) + " " +
           ReadoutText(static_cast<double>(seconds / 60 % 60)) + " " +
           ReadoutText(static_cast<double>(seconds % 60));
}

std::string Shown(window::CTimersControls& c, window::Player p) {
    auto& boxes = c.Readout(p);
    return boxes(0).Text() + " " + boxes(1).Text() + " " + boxes(2).Text();
}

// `shift` pressed, then whatever `between` does, then `shift` released.
template <typename Between>
void HoldShift(toolkit::Window& window, toolkit::Key shift, Between between) {
    window.UserKeyPress(shift, false);
    between();
    window.UserKeyRelease(shift, false);
}

const char* Name(EventModelState state) {
    static const char* const names[] = {"Stopped", "Running", "Paused", "none of the states"};
    return names[static_cast<int>(state)];
}

}  // namespace

// Reads the bytes one at a time; past the end every byte reads as 0.
class EventModel::Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Empty() const { return next_ >= bytes_.size(); }
    std::uint8_t Byte() { return Empty() ? 0 : bytes_[next_++]; }
    std::uint32_t Bits(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8 | Byte();
        }
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

EventModel::EventModel() : EventModel(std::nullopt, std::nullopt) {}

EventModel::EventModel(const std::optional<std::string>& written,
                       const std::optional<std::string>& delay)
    : time_(kStartTimeOfDay),
      timeOfDay_(kStartTimeOfDay),
      form_(time_),
      c_(form_.Controls()),
      controls_(ModelTimeControl::Read(written, delay).value_or(ModelTimeControl())) {
    form_.Initialize();
    if (written || delay) {
        SetUpTimeControl(written, delay);
    }
    // The window as it opens; from here on the model follows the events.
    expectedColor_ = c_.AreaMossa.BackColor();
    countdown_ = c_.CkLimit.Value() == 1;
    for (Player p : window::kPlayers) {
        typedLimit_[window::PlayerIndex(p)] = c_.LimitBox(p).Text();
    }
}

void EventModel::SetUpTimeControl(const std::optional<std::string>& written,
                                  const std::optional<std::string>& delay) {
    const std::optional<ModelTimeControl> model = ModelTimeControl::Read(written, delay);
    const clock::TimeControlReading program = clock::ReadTimeControl(written, delay);
    const std::string given =
        "--time-control " + written.value_or("(none)") + " --delay " + delay.value_or("(none)");
    if (model.has_value() != program.fault.empty()) {
        setUpFailure_ = given + ": the clock " +
                        (model ? "refuses it, " + program.fault : "takes it") + ", the model " +
                        (model ? "takes it" : "refuses it");
        return;
    }
    if (!model) {
        // The program would end here; the game goes on without a control.
        return;
    }
    form_.TakeTimeControl(program.control);
    // The limit boxes open with the first period's time, to the figure.
    if (!model->Periods().empty()) {
        const auto first = static_cast<float>(model->Periods().front().seconds);
        for (Player p : window::kPlayers) {
            if (LimitOf(c_.LimitBox(p).Text()) != first) {
                setUpFailure_ = given + ": " + std::string(window::PlayerName(p)) +
                                "'s limit box reads \"" + c_.LimitBox(p).Text() + "\", not " +
                                std::to_string(first) + " s";
            }
        }
    }
}

std::string EventModel::Run(std::span<const std::uint8_t> bytes) {
    if (!setUpFailure_.empty()) {
        return setUpFailure_;
    }
    Bytes in(bytes);
    while (!in.Empty()) {
        const State before = state_;
        tickRan_ = false;
        Step(in);
        ++events_;
        if (std::string failure = Check(before, state_); !failure.empty()) {
            return Failure(failure);
        }
        if (afterEach_) {
            afterEach_(form_);
        }
    }
    return {};
}

float EventModel::LimitOf(const std::string& typed) {
    return static_cast<float>(toolkit::TextToNumber(typed) * 60);
}

bool EventModel::LimitsCanBeTimed() const {
    if (!countdown_) {
        return true;
    }
    // The readouts count whole seconds in 32 bits, so a limit, stored in
    // single-precision seconds, must be finite and below 2^31 s either way.
    for (const std::string& typed : typedLimit_) {
        if (!(std::fabs(LimitOf(typed)) < 2147483648.0f)) {
            return false;
        }
    }
    return true;
}

void EventModel::CountdownBox() {
    // The box is open only between games.
    if (state_ == State::Stopped) {
        countdown_ = !countdown_;
    }
}

void EventModel::TypeLimit(Player p, const std::string& text) {
    // The limit boxes are open only between games, counting down.
    if (state_ == State::Stopped && countdown_) {
        typedLimit_[window::PlayerIndex(p)] = text;
    }
}

void EventModel::StartOrEnd() {
    if (state_ == State::Running) {
        state_ = State::Stopped;
        lastTickRan_ = false;
        controls_.End();
    } else if (state_ == State::Stopped && LimitsCanBeTimed()) {
        state_ = State::Running;
        controls_.Start(countdown_, countdown_ ? LimitOf(typedLimit_[0]) : 0,
                        countdown_ ? LimitOf(typedLimit_[1]) : 0);
        // Nobody is charged from Start to the first running tick.
        charged_ = 0;
        chargedTo_[0] = chargedTo_[1] = 0;
        lastTickRan_ = false;
        boundaries_ = 0;
        midnights_ = 0;
        lastUsed_[0] = lastUsed_[1] = 0;
    }
}

void EventModel::PauseOrContinue() {
    if (state_ == State::Running) {
        state_ = State::Paused;
        ++boundaries_;
    } else if (state_ == State::Paused) {
        state_ = State::Running;
        ++boundaries_;
    }
}

void EventModel::Step(Bytes& in) {
    std::ostringstream what;
    const std::uint8_t kind = in.Byte();
    switch (kind % kEventKinds) {
        case kStartOrEnd:
            StartOrEnd();
            c_.CbAvvia.UserClick();
            what << "click CbAvvia";
            break;
        case kPauseOrContinue:
            PauseOrContinue();
            c_.CbSospendi.UserClick();
            what << "click CbSospendi";
            break;
        case kCountdownBox:
            CountdownBox();
            c_.CkLimit.UserClick();
            what << "click CkLimit";
            break;
        case kSwapBox:
            c_.CkSwap.UserClick();
            what << "click CkSwap";
            break;
        case kRelease:
        case kRelease + 1: {
            const std::uint8_t pick = in.Byte();
            const std::int16_t button = pick < 224 ? static_cast<std::int16_t>(pick % 2 + 1)
                                                   : kOtherButtons[pick % std::size(kOtherButtons)];
            what << "release button " << button;
            Release(button);
            break;
        }
        case kTypeLimit: {
            const Player p = in.Byte() % 2 == 0 ? Player::White : Player::Black;
            toolkit::TextBox& box = c_.LimitBox(p);
            const std::string text = TypedText(in);
            what << "type into " << box.Name() << " \"" << text << '"';
            TypeLimit(p, text);
            box.UserType(text);
            break;
        }
        case kTypeReadout: {
            const std::uint8_t pick = in.Byte();
            auto& boxes = c_.Readout(pick % 2 == 0 ? Player::White : Player::Black);
            toolkit::TextBox& box = boxes(static_cast<std::int16_t>(pick / 2 % 3));
            const std::string text = TypedText(in);
            what << "type into " << box.Name() << "(" << box.Index() << ") \"" << text << '"';
            box.UserType(text);
            break;
        }
        case kShortTick:
        case kShortTick + 1:
        case kShortTick + 2:
        case kShortTick + 3:
        case kShortTick + 4: {
            // The timer's own pace, give or take a busy moment.
            const double step = in.Byte() / 1000.0;
            what << "tick after " << step << " s";
            Tick(step);
            break;
        }
        case kLongTick: {
            const double step = in.Bits(2) / 16.0;
            what << "tick after " << step << " s";
            Tick(step);
            break;
        }
        case kDayTick: {
            // Up to a day less a second: the source's wrap must be seen.
            const double step = std::fmod(in.Bits(3) / 8.0, kSecondsPerDay - 1);
            what << "tick after " << step << " s";
            Tick(step);
            break;
        }
        case kBurst:
            Burst(in, what);
            break;
        case kShiftKeys:
            PressShiftKeys(in.Byte() % kShiftKeySequences, what);
            break;
        default: {
            const std::uint8_t pick = in.Byte();
            // At midnight already, the next one is a day away: no tick.
            const double toMidnight = timeOfDay_ == 0 ? 0 : kSecondsPerDay - timeOfDay_;
            if (pick % 4 == 0) {
                what << "tick at midnight";
                Tick(toMidnight);
            } else if (pick % 4 == 1) {
                what << "tick just before midnight";
                Tick(std::max(0.0, toMidnight - pick / 4096.0));
            } else {
                const double step = pick / 1000.0;
                what << "no tick for " << step << " s";
                PassTime(step);
            }
            break;
        }
    }
    trace_.push_back(what.str());
    if (trace_.size() > kTraceLength) {
        trace_.pop_front();
    }
}

void EventModel::Burst(Bytes& in, std::ostream& what) {
    what << "burst:";
    for (int inputs = in.Byte() % 7 + 2; inputs > 0; --inputs) {
        const std::uint8_t input = in.Byte();
        const double step = (input >> 3) / 1000.0;
        PassTime(step);
        what << " after " << step << " s";
        const bool left = LeftEndsTheMove();
        const int kind = input % 8;
        if (kind < kOwnShift) {
            what << " own button";
            Release(left ? 1 : 2);
        } else if (kind < kOtherButton) {
            what << " own Shift";
            Tap(left ? toolkit::Key::LeftShift : toolkit::Key::RightShift);
        } else if (kind == kOtherButton) {
            what << " other button";
            Release(left ? 2 : 1);
        } else if (kind == kOtherShift) {
            what << " other Shift";
            Tap(left ? toolkit::Key::RightShift : toolkit::Key::LeftShift);
        } else {
            const std::int16_t button = kOtherButtons[(input >> 3) % std::size(kOtherButtons)];
            what << " button " << button;
            Release(button);
        }
        what << ',';
    }
}

void EventModel::PressShiftKeys(std::uint8_t sequence, std::ostream& what) {
    using toolkit::Key;
    toolkit::Window& window = c_.CTimers;
    switch (sequence) {
        case kLeftTap:
        case kRightTap: {
            const Key key = sequence == kLeftTap ? Key::LeftShift : Key::RightShift;
            what << "tap " << (sequence == kLeftTap ? "left" : "right") << " Shift";
            Tap(key);
            return;
        }
        case kLeftTapRepeated:
            what << "hold left Shift until it repeats";
            ExpectRelease(1);
            window.UserKeyPress(Key::LeftShift, false);
            window.UserKeyPress(Key::LeftShift, true);
            window.UserKeyRelease(Key::LeftShift, true);
            window.UserKeyPress(Key::LeftShift, true);
            window.UserKeyRelease(Key::LeftShift, false);
            return;
        case kCapitalLetter:
            what << "type a capital letter with left Shift";
            return HoldShift(window, Key::LeftShift, [&window] {
                window.UserKeyPress(Key::Other, false);
                window.UserKeyRelease(Key::Other, false);
            });
        case kShiftClick:
            what << "click with right Shift held";
            return HoldShift(window, Key::RightShift, [&window] {
                window.UserMouseButton();
                window.UserMouseButton();
            });
        case kKeyboardLost:
            what << "lose the keyboard with left Shift held";
            return HoldShift(window, Key::LeftShift, [&window] { window.UserKeyboardLost(); });
        case kShiftLetGoBeforeTheLetter:
            what << "type a capital letter, letting left Shift go before the letter";
            window.UserKeyPress(Key::LeftShift, false);
            window.UserKeyPress(Key::Other, false);
            window.UserKeyRelease(Key::LeftShift, false);
            window.UserKeyRelease(Key::Other, false);
            return;
        default:
            what << "type a capital letter while left Shift repeats";
            return HoldShift(window, Key::LeftShift, [&window] {
                window.UserKeyPress(Key::LeftShift, true);
                window.UserKeyPress(Key::Other, false);
                window.UserKeyRelease(Key::Other, false);
                window.UserKeyRelease(Key::LeftShift, true);
                window.UserKeyPress(Key::LeftShift, true);
            });
    }
}

bool EventModel::LeftEndsTheMove() const {
    return (expectedColor_ == kWhite) != (c_.CkSwap.Value() == 1);
}

void EventModel::Release(std::int16_t button) {
    ExpectRelease(button);
    c_.AreaMossa.UserMouseUp(button, 0, 100, 100);
}

void EventModel::Tap(toolkit::Key key) {
    // Each Shift stands for the mouse button on its side.
    ExpectRelease(key == toolkit::Key::LeftShift ? 1 : 2);
    c_.CTimers.UserKeyPress(key, false);
    c_.CTimers.UserKeyRelease(key, false);
}

void EventModel::ExpectRelease(std::int16_t button) {
    // With the sides swapped the two buttons change roles.
    std::int16_t meant = button;
    if (c_.CkSwap.Value() == 1 && (button == 1 || button == 2)) {
        meant = static_cast<std::int16_t>(3 - button);
    }
    const std::uint32_t before = expectedColor_;
    if (before == kWhite && meant == 1) {
        expectedColor_ = kBlack;
    } else if (before == kBlack && meant == 2) {
        expectedColor_ = kWhite;
    }
    if (expectedColor_ == before) {
        return;
    }
    // The move changes hands here: the stretch since the latest tick or
    // hand-over was the previous mover's, if the clock was running.
    ++boundaries_;
    if (lastTickRan_) {
        // The clock charges the hand-over still pending before this one.
        controls_.Settle(ChargedTo(), Slack());
        chargedTo_[before == kWhite ? 0 : 1] += Since(readingAtMark_);
        controls_.Pend(before == kWhite ? 0 : 1);
    }
    readingAtMark_ = Reading();
}

void EventModel::PassTime(double seconds) {
    // The clock cannot tell two midnights between ticks from one: keep
    // every stretch between ticks below a day, as a 100 ms timer does.
    seconds = std::min(seconds, kSecondsPerDay - 1 - sinceTick_);
    time_.Advance(seconds);
    sinceTick_ += seconds;
    // Each step is below a day, so midnight is passed at most once.
    timeOfDay_ += seconds;
    if (timeOfDay_ >= kSecondsPerDay) {
        timeOfDay_ -= kSecondsPerDay;
    }
}

float EventModel::Reading() const { return static_cast<float>(timeOfDay_); }

double EventModel::Since(float reading) const {
    const double since = static_cast<double>(Reading()) - reading;
    return since < 0 ? since + kSecondsPerDay : since;
}

void EventModel::Tick(double seconds) {
    PassTime(seconds);
    // The stretch since the previous tick is charged when that tick ran the
    // accounts and no End or Start came since; its part since the latest
    // hand-over goes to the player on move.
    if (lastTickRan_) {
        controls_.Settle(ChargedTo(), Slack());
        charged_ += Since(readingAtTick_);
        chargedTo_[expectedColor_ == kWhite ? 0 : 1] += Since(readingAtMark_);
    }
    if (Reading() < readingAtTick_) {
        ++midnights_;
    }
    readingAtTick_ = Reading();
    readingAtMark_ = readingAtTick_;
    sinceTick_ = 0;
    lastTickRan_ = state_ == State::Running;
    tickRan_ = lastTickRan_;
    c_.CTime.Fire();
    if (tickRan_) {
        controls_.RunningTick(expectedColor_ == kWhite ? 0 : 1, ChargedTo(), Slack());
    }
}

std::string EventModel::TypedText(Bytes& in) {
    const std::uint8_t pick = in.Byte();
    if (pick < 128) {
        return std::string(kSpecialTexts[pick % std::size(kSpecialTexts)]);
    }
    std::string text;
    for (int length = pick % 24; length > 0; --length) {
        text += static_cast<char>(in.Byte());
    }
    return text;
}

EventModel::State EventModel::Observed() const {
    const auto& c = c_;
    const bool running = form_.Variables().Running;
    const bool limitsOpen = c.WLim.Enabled() && c.BLim.Enabled();
    const bool limitsClosed = !c.WLim.Enabled() && !c.BLim.Enabled();
    if (!running && c.CbAvvia.Caption() == texts::kStart && c.CbAvvia.Enabled() &&
        c.CbSospendi.Caption() == texts::kPause && !c.CbSospendi.Enabled() && c.CkLimit.Enabled() &&
        (c.CkLimit.Value() == 1 ? limitsOpen : limitsClosed)) {
        return State::Stopped;
    }
    const bool commandsOfAGame = c.CbAvvia.Caption() == texts::kEnd && !c.CkLimit.Enabled() &&
                                 limitsClosed && c.CbSospendi.Enabled();
    if (running && commandsOfAGame && c.CbAvvia.Enabled() &&
        c.CbSospendi.Caption() == texts::kPause) {
        return State::Running;
    }
    if (!running && commandsOfAGame && !c.CbAvvia.Enabled() &&
        c.CbSospendi.Caption() == texts::kContinue) {
        return State::Paused;
    }
    return State::Broken;
}

std::string EventModel::Check(State before, State expected) {
    const State now = Observed();
    if (now != expected) {
        return std::string("from ") + Name(before) + " the window went to " + Name(now) +
               ", expected " + Name(expected);
    }
    if (c_.AreaMossa.BackColor() != expectedColor_) {
        return "the move area has the wrong colour";
    }
    if (std::string failure = CheckInputs(); !failure.empty()) {
        return failure;
    }
    if (std::string failure = CheckReadouts(); !failure.empty()) {
        return failure;
    }
    if (now == State::Stopped) {
        return {};
    }
    if (std::string failure = CheckTimeControl(); !failure.empty()) {
        return failure;
    }
    return CheckAccounts();
}

std::string EventModel::CheckInputs() {
    if (time_.SecondsSinceMidnight() != timeOfDay_) {
        return "the clock reads the time of day " + std::to_string(time_.SecondsSinceMidnight()) +
               ", the model counts " + std::to_string(timeOfDay_);
    }
    if ((c_.CkLimit.Value() == 1) != countdown_) {
        return std::string("the countdown box is ") + (countdown_ ? "not " : "") + "ticked";
    }
    const auto& v = form_.Variables();
    for (Player p : window::kPlayers) {
        if (std::string failure = controls_.CheckLimit(window::PlayerIndex(p), v.Account(p).Limit);
            !failure.empty()) {
            return failure + " from the text typed and the time control";
        }
    }
    return {};
}

std::string EventModel::CheckReadouts() {
    if (!tickRan_) {
        return {};
    }
    const auto& v = form_.Variables();
    const bool countdown = c_.CkLimit.Value() == 1;
    for (Player p : window::kPlayers) {
        const clock::PlayerAccount& a = v.Account(p);
        float shown = a.Used;
        // Counting up there is no countdown figure, and the readouts keep
        // their neutral colours.
        float rest = 0;
        if (countdown && controls_.WithDelay()) {
            // What the delay stood is measured on the model's time of day.
            if (!controls_.RestAgrees(window::PlayerIndex(p), a.Rest, ChargedTo(), 4 * Slack())) {
                return "with a delay the countdown figure " + std::to_string(a.Rest) +
                       " is not the limit less the used time plus the delay stood";
            }
            rest = a.Rest;
            shown = std::fabs(a.Rest);
        } else if (countdown) {
            // The limit CheckInputs has just found to be the model's.
            const float r = static_cast<float>(static_cast<double>(a.Limit) - a.Used);
            rest = r > 0 ? r : static_cast<float>(static_cast<double>(r) - 1);
            shown = std::fabs(a.Rest);
        }
        if (!(a.Rest == rest || (std::isnan(a.Rest) && std::isnan(rest)))) {
            return countdown ? "the countdown figure is not the limit less the used time"
                             : "counting up, the countdown figure is " + std::to_string(a.Rest);
        }
        if (std::string failure = CheckColors(p, rest); !failure.empty()) {
            return failure;
        }
        if (!(shown >= 0 && shown < 1e9)) {
            continue;
        }
        if (Shown(c_, p) != Expected(shown)) {
            return "the readout shows \"" + Shown(c_, p) + "\" for " + std::to_string(shown) +
                   " s, expected \"" + Expected(shown) + '"';
        }
    }
    return {};
}

std::string EventModel::CheckColors(Player p, float rest) {
    if (std::isnan(rest)) {
        return {};
    }
    // Green while time remains, red once it has run out, and with no
    // figure the colours of the box behind the readout: white for White,
    // black with white digits for Black. White's digits keep their colour.
    const bool white = p == Player::White;
    std::uint32_t back = rest > 0 ? toolkit::colors::kGreen : toolkit::colors::kRed;
    std::uint32_t text = kBlack;
    if (rest == 0) {
        back = white ? kWhite : kBlack;
        text = kWhite;
    }
    auto& boxes = c_.Readout(p);
    for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
        if (boxes(i).BackColor() != back || (!white && boxes(i).ForeColor() != text)) {
            return std::string(white ? "White" : "Black") + "'s readout " + std::to_string(i) +
                   " has the colours " + std::to_string(boxes(i).BackColor()) + " on " +
                   std::to_string(boxes(i).ForeColor()) + " for the figure " + std::to_string(rest);
        }
    }
    return {};
}

std::string EventModel::CheckAccounts() {
    const auto& v = form_.Variables();
    const float used[2] = {v.W.Used, v.B.Used};
    for (int i = 0; i < 2; ++i) {
        if (!std::isfinite(used[i])) {
            return "a used time is not finite";
        }
        if (used[i] < lastUsed_[i]) {
            return "a used time went down from " + std::to_string(lastUsed_[i]) + " to " +
                   std::to_string(used[i]);
        }
        lastUsed_[i] = used[i];
    }
    if (!tickRan_) {
        return {};
    }
    const double slack = Slack();
    const double both = static_cast<double>(used[0]) + used[1];
    if (std::fabs(both - charged_) > slack) {
        return "the players were charged " + std::to_string(both) + " s for " +
               std::to_string(charged_) + " s of running time";
    }
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(used[i] - chargedTo_[i]) > slack) {
            return std::string(i == 0 ? "White" : "Black") + " was charged " +
                   std::to_string(used[i]) + " s for " + std::to_string(chargedTo_[i]) +
                   " s on move";
        }
    }
    return {};
}

// Measured on the clock's own readings, the charged time is off only by
// the rounding of the accounts' sums to single precision: half a unit in
// the last place of a figure no larger than the charged time, at each
// bank, each used time and each closed segment; and, for a segment open
// across more than one midnight, the rounding of its start moved back a
// day.
double EventModel::Slack() const {
    const auto ulp = [](double x) {
        const auto f = static_cast<float>(x);
        return static_cast<double>(std::nextafter(f, 2 * f)) - f;
    };
    return (3.0 + boundaries_) * ulp(std::max(charged_, 1.0)) +
           midnights_ * ulp(charged_ + kSecondsPerDay);
}

std::string EventModel::CheckTimeControl() {
    for (Player p : window::kPlayers) {
        const std::optional<long long> expected = controls_.MovesToControl(window::PlayerIndex(p));
        const std::optional<std::int32_t> told = form_.Clock().MovesToTimeControl(p);
        if (told.has_value() != expected.has_value() || (told && *told != *expected)) {
            return std::string(window::PlayerName(p)) + " has " +
                   (told ? std::to_string(*told) : "no") + " moves to the time control, expected " +
                   (expected ? std::to_string(*expected) : "none");
        }
    }
    return {};
}

std::string EventModel::Failure(const std::string& what) {
    std::ostringstream out;
    out << what << "\nafter " << events_ << " events, the last of them:\n";
    for (const std::string& event : trace_) {
        out << "  " << event << '\n';
    }
    const auto& v = form_.Variables();
    out << "White used " << v.W.Used << " bank " << v.W.Bank << " rest " << v.W.Rest
        << "; Black used " << v.B.Used << " bank " << v.B.Bank << " rest " << v.B.Rest
        << "; time of day " << timeOfDay_ << ", the clock's " << time_.SecondsSinceMidnight();
    return out.str();
}

}  // namespace tavrolo::testing
