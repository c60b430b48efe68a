// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the command line, then opens the clock's window in its design
// state and runs it until the window is closed.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ctimers.h"
#include "toolkit/qt/command_line.h"
#include "toolkit/qt/display.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/session_presence.h"
#include "toolkit/qt/to_qstring.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/texts.h"

namespace {

using tavrolo::toolkit::qt::ToQString;

// Qt on X11 hands the window manager the window icon's sizes up to this
// many pixels and drops the rest.
constexpr int kLargestWindowIcon = 128;

// The icon's images as rendered for each size from the drawing the desktop
// shows for the program (data/tavrolo.svg), decoded; a size the window
// system never receives is left out. Reading an image's size reads its
// header alone.
std::vector<QImage> DecodeIconImages() {
    std::vector<QImage> images;
    QDirIterator it(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QImageReader reader(it.next());
        const QSize size = reader.size();
        if (size.width() <= kLargestWindowIcon && size.height() <= kLargestWindowIcon) {
            images.push_back(reader.read());
        }
    }
    return images;
}

QIcon IconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// argc and argv for QApplication, which keeps both for its whole life.
class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> arguments)
        : strings_(std::move(arguments)), count_(static_cast<int>(strings_.size())) {
        for (std::string& argument : strings_) {
            pointers_.push_back(argument.data());
        }
        pointers_.push_back(nullptr);
    }
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
    int count_;
};

// Writes the answer to --help, --version or a refused command line and
// gives the status to end with; a help or version that could not be
// written is a failure.
int Report(const tavrolo::toolkit::qt::CommandLineAnswer& answer) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs(TAVROLO_COMMAND ": cannot write to standard output\n", stderr);
        return 1;
    }
    return *answer.exitStatus;
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

int main(int argc, char* argv[]) {
    namespace texts = tavrolo::window::texts;
    // Before anything needs a display, so that --help, --version and a
    // mistyped option are answered where there is none.
    const tavrolo::toolkit::qt::CommandLineAnswer answer = tavrolo::toolkit::qt::AnswerCommandLine(
        std::vector<std::string>(argv, argv + argc),
        {TAVROLO_COMMAND, texts::kVersion, texts::kDescription});
    if (answer.exitStatus) {
        return Report(answer);
    }
    tavrolo::toolkit::qt::NameProgramInFaultReports(TAVROLO_COMMAND);
    if (const std::optional<std::string> missing =
            tavrolo::toolkit::qt::MissingDisplay(answer.qtOptionNames, EnvironmentVariable)) {
        tavrolo::toolkit::qt::ReportNoDisplay(TAVROLO_COMMAND, *missing);
        return tavrolo::toolkit::qt::kNoDisplay;
    }
    ArgumentVector qtArguments(answer.qtArguments);
    std::optional<tavrolo::toolkit::qt::DisplayFailureExit> displayFailure(std::in_place,
                                                                           TAVROLO_COMMAND);
    QApplication app(qtArguments.Count(), qtArguments.Values());
    displayFailure.reset();
    // One clock on one desktop: a second start brings the first one's
    // window to the front and ends.
    tavrolo::toolkit::qt::SessionPresence presence(QStringLiteral(TAVROLO_APP_ID));
    if (presence.Found() == tavrolo::toolkit::qt::SessionPresence::Start::Handed) {
        return 0;
    }
    QApplication::setApplicationName(ToQString(texts::kProductName));
    QApplication::setApplicationVersion(ToQString(texts::kVersion));
    QApplication::setDesktopFileName(QStringLiteral(TAVROLO_APP_ID));
    // The window takes its icon when it is first shown. Decoding the images
    // on a thread of their own while the window is built keeps them off the
    // way to the first frame.
    std::future<std::vector<QImage>> iconImages = std::async(std::launch::async, DecodeIconImages);

    std::optional<tavrolo::toolkit::MonotonicTimeOfDay> time;
    try {
        time.emplace();
    } catch (const std::exception& fault) {
        // A clock that cannot read the time of day says so and times nobody.
        std::fprintf(stderr, "%s: %s\n", TAVROLO_COMMAND, fault.what());
        return 1;
    }
    tavrolo::CTimers form(*time);
    tavrolo::toolkit::qt::WindowBacking backing(form.Controls().CTimers);
    // The window initialises before it shows and before the timer first fires.
    form.Initialize();
    QApplication::setWindowIcon(IconOf(iconImages.get()));
    backing.Show();
    presence.OnActivate([&backing] { backing.BringToFront(); });
    return QApplication::exec();
}
