// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the command line, then opens the clock's window in its design
// state and runs it until the window is closed.
#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "clock/time_control_reading.h"
#include "ctimers.h"
#include "desktop/activation.h"
#include "desktop/close_question.h"
#include "desktop/command_line.h"
#include "desktop/display.h"
#include "desktop/event_sounds.h"
#include "desktop/handed_time_control.h"
#include "desktop/screen_room.h"
#include "desktop/session_presence.h"
#include "desktop/window_icon.h"
#include "desktop/window_scale.h"
#include "toolkit/pixels.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/to_qstring.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"
#include "window/texts.h"

namespace {

namespace desktop = tavrolo::desktop;
using tavrolo::toolkit::qt::ToQString;

// Writes the program's answer to its command line and gives the status to
// end with; a help or version that could not be written is a failure.
int Report(const desktop::CommandLineAnswer& answer) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs(TAVROLO_COMMAND ": cannot write to standard output\n", stderr);
        return 1;
    }
    return answer.exitStatus;
}

// The time control of a start's options, by the clock's own reading.
tavrolo::clock::TimeControlReading ReadTimeControl(const desktop::TimeControlOptions& options) {
    return tavrolo::clock::ReadTimeControl(options.timeControl, options.delay);
}

// Where and how large the window opens as designed, in pixels.
QRect DesignClientArea() {
    const tavrolo::toolkit::PixelPlace place =
        tavrolo::toolkit::ClientAreaPixels(tavrolo::window::CreateFromDesign()->CTimers);
    return QRect(place.left, place.top, place.width, place.height);
}

// The scale Qt draws the window at, where --scale asks for one, and for
// --scale fit the place of the window's client area at that scale.
struct AskedScale {
    std::optional<double> factor;
    std::optional<QPoint> clientTopLeft;
};

AskedScale ScaleOf(const std::optional<desktop::WindowScale>& scale,
                   const std::vector<std::string>& arguments) {
    if (!scale) {
        return {};
    }
    if (scale->kind == desktop::WindowScale::Kind::Factor) {
        return {scale->factor, std::nullopt};
    }
    const QRect design = DesignClientArea();
    const desktop::FitPlacement fit =
        desktop::FitToScreen(arguments, TAVROLO_COMMAND, design.size(), design.topLeft());
    return {fit.factor, fit.clientTopLeft};
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A second start on a desktop where a clock runs: that clock has come to the
// front; it is handed the time control this start was given, if any, and
// says whether its game kept its own.
int HandOver(const desktop::TimeControlOptions& timeControlOptions) {
    if (timeControlOptions.Given()) {
        const std::string report = desktop::HandedTimeControlReport(
            TAVROLO_COMMAND,
            desktop::HandTimeControl(QStringLiteral(TAVROLO_APP_ID), timeControlOptions));
        std::fputs(report.c_str(), stderr);
    }
    return 0;
}

// What the start-up has settled before the clock's window is built.
struct Start {
    const desktop::OwnSettings& settings;
    const AskedScale& scale;
    const desktop::TimeControlOptions& timeControlOptions;
    const tavrolo::clock::TimeControlReading& timeControl;
    desktop::SessionPresence& presence;
    desktop::TimeControlInbox& timeControlInbox;
};

// Builds the clock's window in its design state, with the time control and
// the settings it was started with, shows it and runs it until it is closed.
int RunTheClock(const Start& start) {
    namespace texts = tavrolo::window::texts;
    QApplication::setApplicationName(ToQString(texts::kProductName));
    QApplication::setApplicationVersion(ToQString(texts::kVersion));
    QApplication::setDesktopFileName(QStringLiteral(TAVROLO_APP_ID));
    // The window takes its icon when it is first shown. Decoding the images
    // on a thread of their own while the window is built keeps them off the
    // way to the first frame.
    std::future<std::vector<QImage>> iconImages =
        std::async(std::launch::async, desktop::DecodeWindowIconImages);

    std::optional<tavrolo::toolkit::MonotonicTimeOfDay> time;
    try {
        time.emplace();
    } catch (const std::exception& fault) {
        // A clock that cannot read the time of day says so and times nobody.
        std::fprintf(stderr, "%s: %s\n", TAVROLO_COMMAND, fault.what());
        return 1;
    }
    tavrolo::CTimers form(*time);
    if (start.timeControlOptions.Given()) {
        form.TakeTimeControl(start.timeControl.control);
    }
    std::optional<desktop::EventSounds> sounds;
    if (start.settings.sound) {
        sounds.emplace(desktop::SoundSource{TAVROLO_COMMAND, std::string(texts::kProductName),
                                            TAVROLO_APP_ID});
        form.OnFlagFall([&sounds](tavrolo::window::Player) { sounds->FlagFell(); });
        form.OnLowTime(
            [&sounds](tavrolo::window::Player, int secondsLeft) { sounds->LowTime(secondsLeft); });
    }
    tavrolo::toolkit::qt::WindowBacking backing(form.Controls().CTimers);
    if (start.scale.clientTopLeft) {
        QWidget& top = backing.TopLevel();
        top.setGeometry(QRect(*start.scale.clientTopLeft, top.size()));
    }
    // The window initialises before it shows and before the timer first fires.
    form.Initialize();
    QApplication::setWindowIcon(desktop::WindowIconOf(iconImages.get()));
    backing.Show();
    start.presence.OnActivate([&backing] { backing.BringToFront(); });
    // A game on is not closed by a slip of the hand.
    const desktop::CloseQuestion closeQuestion(backing.TopLevel(),
                                               [&form] { return form.GameOn(); });
    start.timeControlInbox.OnTake([&form](const desktop::TimeControlOptions& options) {
        bool taken = false;
        tavrolo::toolkit::qt::Guarded(
            form.Controls().CTimers, "time control of a later start", [&] {
                const tavrolo::clock::TimeControlReading reading = ReadTimeControl(options);
                taken = reading.fault.empty() && form.TakeTimeControl(reading.control);
            });
        return taken;
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    namespace texts = tavrolo::window::texts;
    const desktop::ProgramIdentity identity{TAVROLO_COMMAND, texts::kVersion, texts::kDescription};
    const std::vector<std::string> arguments(argv, argv + argc);
    // Before anything needs a display, so that they are answered where there
    // is none.
    if (const std::optional<desktop::CommandLineAnswer> answer =
            desktop::AnswerHelpOrVersion(arguments, identity)) {
        return Report(*answer);
    }
    const auto read = desktop::ReadOwnSettings(arguments, identity);
    if (const auto* refusal = std::get_if<desktop::CommandLineAnswer>(&read)) {
        return Report(*refusal);
    }
    const desktop::OwnSettings& settings = *std::get_if<desktop::OwnSettings>(&read);
    tavrolo::toolkit::qt::NameProgramInFaultReports(TAVROLO_COMMAND);
    desktop::QtCommandLine commandLine(arguments, TAVROLO_COMMAND);
    if (const std::optional<std::string> missing =
            desktop::MissingDisplay(commandLine.ForQt(), EnvironmentVariable)) {
        desktop::ReportNoDisplay(TAVROLO_COMMAND, *missing);
        return desktop::kNoDisplay;
    }
    // Before Qt's X11 platform takes the start-up id out of the environment,
    // which the probe of --scale fit would do too.
    const QVariantMap activation = desktop::ActivationPlatformData(EnvironmentVariable);
    const AskedScale scale = ScaleOf(settings.scale, arguments);
    std::optional<desktop::ScaledQt> scaled;
    if (scale.factor) {
        scaled.emplace(*scale.factor);
    }
    std::optional<desktop::DisplayFailureExit> displayFailure(std::in_place, TAVROLO_COMMAND);
    QApplication app(commandLine.Count(), commandLine.Values());
    displayFailure.reset();
    scaled.reset();
    // Qt has taken its options; anything else is refused before the window
    // is made or a running clock is called to the front.
    if (const std::optional<desktop::CommandLineAnswer> refusal =
            commandLine.RefuseWhatQtLeft(identity)) {
        return Report(*refusal);
    }
    const desktop::TimeControlOptions timeControlOptions = commandLine.GivenTimeControl(identity);
    const tavrolo::clock::TimeControlReading timeControl = ReadTimeControl(timeControlOptions);
    if (!timeControl.fault.empty()) {
        return Report(desktop::RefuseValue(identity, timeControl.fault));
    }
    // One clock on one desktop. The inbox for a later start's time control
    // serves before the name is claimed, so that whoever finds the name
    // finds the inbox too.
    desktop::TimeControlInbox timeControlInbox(QStringLiteral(TAVROLO_APP_ID));
    desktop::SessionPresence presence(QStringLiteral(TAVROLO_APP_ID), activation);
    if (presence.Found() == desktop::SessionPresence::Start::Handed) {
        return HandOver(timeControlOptions);
    }
    return RunTheClock(
        {settings, scale, timeControlOptions, timeControl, presence, timeControlInbox});
}
