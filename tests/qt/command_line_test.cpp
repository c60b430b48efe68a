// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version answered with no
// application object; everything else handed to QApplication, which takes
// Qt's options off it, and what Qt leaves refused; and whether a display can
// be had before Qt is asked. Each QApplication here lives for one test row,
// on the offscreen platform.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/display.h"

namespace tavrolo::desktop {
namespace {

const ProgramIdentity kIdentity{"clock", "1.0", "A clock"};

std::vector<std::string> ToStrings(const QStringList& list) {
    std::vector<std::string> strings;
    for (const QString& item : list) {
        strings.push_back(item.toStdString());
    }
    return strings;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionAreAnsweredBeforeQt_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");  // empty: not answered
        QTest::newRow("--help") << QStringList{"clock", "--help"} << "Usage: clock [options]";
        QTest::newRow("-h") << QStringList{"clock", "-h"} << "Usage: clock [options]";
        QTest::newRow("--version") << QStringList{"clock", "--version"} << "clock 1.0";
        QTest::newRow("-v") << QStringList{"clock", "-v"} << "clock 1.0";
        // Qt's options are unknown to the program and must not hide its own.
        QTest::newRow("among Qt's options")
            << QStringList{"clock", "-platform", "xcb", "--style=Fusion", "--version"}
            << "clock 1.0";
        QTest::newRow("after an unknown option")
            << QStringList{"clock", "--bogus", "--help"} << "Usage: clock [options]";
        QTest::newRow("-visual is not -v") << QStringList{"clock", "-visual", "0x21"} << "";
        QTest::newRow("after '--', an argument") << QStringList{"clock", "--", "--help"} << "";
        QTest::newRow("nothing") << QStringList{"clock"} << "";
        QTest::newRow("not even the program's name") << QStringList{} << "";
    }
    void helpAndVersionAreAnsweredBeforeQt() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const std::optional<CommandLineAnswer> answer =
            AnswerHelpOrVersion(ToStrings(arguments), kIdentity);
        QCOMPARE(answer.has_value(), !firstLine.isEmpty());
        if (answer) {
            QCOMPARE(answer->exitStatus, 0);
            QCOMPARE(answer->err, std::string());
            QCOMPARE(QString::fromStdString(answer->out).section('\n', 0, 0), firstLine);
        }
    }

    // The program's own options, read before Qt among Qt's; a value
    // --scale does not take is refused there and then.
    void ownSettingsAreReadAmongQtsOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("scale");  // "": as designed; "refused"
        QTest::addColumn<bool>("sound");
        QTest::newRow("none") << QStringList{"clock"} << "" << false;
        QTest::newRow("not even the program's name") << QStringList{} << "" << false;
        QTest::newRow("a factor") << QStringList{"clock", "--scale", "2"} << "2" << false;
        QTest::newRow("after '='") << QStringList{"clock", "--scale=1.5"} << "1.5" << false;
        QTest::newRow("one dash, among Qt's options")
            << QStringList{"clock", "-platform", "xcb", "-scale", "fit", "-reverse"} << "fit"
            << false;
        QTest::newRow("the last one given")
            << QStringList{"clock", "--scale", "2", "--scale", "3"} << "3" << false;
        QTest::newRow("sound") << QStringList{"clock", "--sound"} << "" << true;
        QTest::newRow("both") << QStringList{"clock", "--sound", "--scale=fit"} << "fit" << true;
        QTest::newRow("after '--', arguments")
            << QStringList{"clock", "--", "--sound", "--scale", "2"} << "" << false;
        QTest::newRow("too small a factor")
            << QStringList{"clock", "--scale", "0.5"} << "refused" << false;
        QTest::newRow("no factor") << QStringList{"clock", "--scale=big"} << "refused" << false;
    }
    void ownSettingsAreReadAmongQtsOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, scale);
        QFETCH(bool, sound);
        const auto read = ReadOwnSettings(ToStrings(arguments), kIdentity);
        if (scale == "refused") {
            const auto* refusal = std::get_if<CommandLineAnswer>(&read);
            QVERIFY(refusal != nullptr);
            QCOMPARE(refusal->exitStatus, kUsageError);
            QCOMPARE(
                QString::fromStdString(refusal->err),
                "clock: --scale takes a factor from 1 to 8, such as 1.5 or 2, or 'fit'; not '" +
                    arguments.last().section('=', -1) +
                    "'.\nTry 'clock --help' for more information.\n");
            return;
        }
        const auto* settings = std::get_if<OwnSettings>(&read);
        QVERIFY(settings != nullptr);
        QCOMPARE(settings->sound, sound);
        QCOMPARE(settings->scale.has_value(), !scale.isEmpty());
        if (scale == "fit") {
            QCOMPARE(settings->scale->kind, WindowScale::Kind::FitScreen);
        } else if (!scale.isEmpty()) {
            QCOMPARE(settings->scale->kind, WindowScale::Kind::Factor);
            QCOMPARE(settings->scale->factor, scale.toDouble());
        }
    }

    void qtGetsItsOptionsInTheFormItReads_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::newRow("no options") << QStringList{"./clock"} << QStringList{"./clock"};
        // Qt reads most values only as the next argument; -style= is Qt's own.
        QTest::newRow("values after '='")
            << QStringList{"clock", "--platform=offscreen", "-style=Fusion", "--qwindowtitle=a=b"}
            << QStringList{"clock",         "--platform",     "offscreen",
                           "-style=Fusion", "--qwindowtitle", "a=b"};
        QTest::newRow("what follows '--' is no one's option")
            << QStringList{"clock", "-reverse", "--", "-style", "Fusion"}
            << QStringList{"clock", "-reverse"};
        QTest::newRow("not even the program's name") << QStringList{} << QStringList{"clock"};
    }
    void qtGetsItsOptionsInTheFormItReads() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        const QtCommandLine commandLine(ToStrings(arguments), "clock");
        QCOMPARE(commandLine.ForQt(), ToStrings(forQt));
    }

    // Qt decides what is its own, here on the offscreen platform, which
    // takes none of the X11 plugin's options; the program refuses the rest
    // by the names the user gave.
    void whatQtLeavesIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal");  // empty: all taken
        QTest::newRow("Qt's options, both spellings")
            << QStringList{"clock", "-platform", "offscreen", "--style=Fusion", "-reverse"} << "";
        QTest::newRow("a title that looks like an option")
            << QStringList{"clock", "-qwindowtitle", "--bogus"} << "";
        QTest::newRow("an unknown option")
            << QStringList{"clock", "-reverse", "--bogus"} << "Unknown option 'bogus'.";
        QTest::newRow("an unknown option with a value")
            << QStringList{"clock", "--bogus=1"} << "Unknown option 'bogus'.";
        QTest::newRow("a switch given a value")
            << QStringList{"clock", "--reverse=yes"} << "Unexpected value after '--reverse'.";
        QTest::newRow("another platform's option")
            << QStringList{"clock", "-display", ":0"} << "Unknown option 'display'.";
        QTest::newRow("an argument")
            << QStringList{"clock", "game.pgn", "-reverse"}
            << "Unexpected argument 'game.pgn'; the program takes options only.";
        QTest::newRow("options after '--' reach no one")
            << QStringList{"clock", "--", "-reverse"}
            << "Unexpected argument '-reverse'; the program takes options only.";
        QTest::newRow("a lone '--'") << QStringList{"clock", "--"} << "";
        QTest::newRow("the program's own options")
            << QStringList{"clock", "--scale=2", "-scale", "fit", "--sound"} << "";
    }
    void whatQtLeavesIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        QtCommandLine commandLine(ToStrings(arguments), "clock");
        const QApplication app(commandLine.Count(), commandLine.Values());
        const std::optional<CommandLineAnswer> answer = commandLine.RefuseWhatQtLeft(kIdentity);
        QCOMPARE(answer.has_value(), !refusal.isEmpty());
        if (answer) {
            QCOMPARE(answer->exitStatus, kUsageError);
            QCOMPARE(answer->out, std::string());
            QCOMPARE(QString::fromStdString(answer->err),
                     "clock: " + refusal + "\nTry 'clock --help' for more information.\n");
        }
    }

    // The time control's options are the program's, in both spellings, and
    // reach it as given, whatever Qt takes around them; a value that looks
    // like an option is the value all the same.
    void theTimeControlReachesTheProgramAsGiven_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("timeControl");  // "-" for none given
        QTest::addColumn<QString>("delay");
        QTest::newRow("none") << QStringList{"clock", "-reverse"} << "-"
                              << "-";
        QTest::newRow("a time control")
            << QStringList{"clock", "--time-control", "40/5400+30:1800+30"} << "40/5400+30:1800+30"
            << "-";
        QTest::newRow("after '='")
            << QStringList{"clock", "--time-control=180+2", "--delay=3"} << "180+2"
            << "3";
        QTest::newRow("among Qt's options")
            << QStringList{"clock", "-platform", "offscreen",      "--delay",
                           "5",     "-reverse",  "--time-control", "300"}
            << "300"
            << "5";
        QTest::newRow("a negative value") << QStringList{"clock", "--delay", "-1"} << "-"
                                          << "-1";
        QTest::newRow("an empty value") << QStringList{"clock", "--time-control="} << ""
                                        << "-";
        QTest::newRow("the last of two")
            << QStringList{"clock", "--time-control", "300", "--time-control", "180+2"} << "180+2"
            << "-";
    }
    void theTimeControlReachesTheProgramAsGiven() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, timeControl);
        QFETCH(QString, delay);
        QtCommandLine commandLine(ToStrings(arguments), "clock");
        const QApplication app(commandLine.Count(), commandLine.Values());
        QCOMPARE(commandLine.RefuseWhatQtLeft(kIdentity).has_value(), false);
        const TimeControlOptions given = commandLine.GivenTimeControl(kIdentity);
        const auto shown = [](const std::optional<std::string>& value) {
            return value ? QString::fromStdString(*value) : QStringLiteral("-");
        };
        QCOMPARE(shown(given.timeControl), timeControl);
        QCOMPARE(shown(given.delay), delay);
        QCOMPARE(given.Given(), timeControl != "-" || delay != "-");
    }

    void anOptionWithoutItsValueIsRefused() {
        QtCommandLine commandLine({"clock", "--delay"}, "clock");
        const QApplication app(commandLine.Count(), commandLine.Values());
        const std::optional<CommandLineAnswer> answer = commandLine.RefuseWhatQtLeft(kIdentity);
        QVERIFY(answer.has_value());
        QCOMPARE(QString::fromStdString(answer->err),
                 "clock: Missing value after '--delay'.\nTry 'clock --help' for more "
                 "information.\n");
    }

    void aValueIsRefusedInTheWordsOfEveryRefusal() {
        const CommandLineAnswer answer = RefuseValue(kIdentity, "Delay '-1': it is negative.");
        QCOMPARE(answer.exitStatus, kUsageError);
        QCOMPARE(answer.out, std::string());
        QCOMPARE(answer.err, std::string("clock: Delay '-1': it is negative.\nTry 'clock --help' "
                                         "for more information.\n"));
    }

    // Where no display can be found the program says so before Qt would
    // abort; wherever Qt is told of a platform or a display, or a way to one,
    // it is left to Qt, which fails the same way if that one cannot open.
    // Empty variables count as unset, as Qt and Xlib take them.
    void aMissingDisplayIsToldBeforeQtIsAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("missing");
        const QStringList bare{"tavrolo"};
        QTest::newRow("nothing at all") << bare << QStringList{} << true;
        QTest::newRow("all empty")
            << bare
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=", "QT_QPA_PLATFORM="}
            << true;
        QTest::newRow("a session of another kind")
            << bare << QStringList{"XDG_SESSION_TYPE=x11"} << true;
        QTest::newRow("X11") << bare << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("Wayland") << bare << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
        QTest::newRow("a Wayland connection handed over")
            << bare << QStringList{"WAYLAND_SOCKET=3"} << false;
        QTest::newRow("a Wayland session")
            << bare << QStringList{"XDG_SESSION_TYPE=wayland"} << false;
        QTest::newRow("all empty in a session of another kind")
            << bare << QStringList{"WAYLAND_SOCKET=", "XDG_SESSION_TYPE=x11"} << true;
        QTest::newRow("a platform from the environment")
            << bare << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("--platform=")
            << QStringList{"tavrolo", "--platform=offscreen"} << QStringList{} << false;
        QTest::newRow("-display") << QStringList{"tavrolo", "-display", ":3"} << QStringList{}
                                  << false;
        QTest::newRow("--display")
            << QStringList{"tavrolo", "--display", ":3"} << QStringList{} << false;
        QTest::newRow("other options of Qt's")
            << QStringList{"tavrolo", "-style", "Fusion", "-qwindowtitle", "platform"}
            << QStringList{} << true;
        QTest::newRow("-platform after '--'")
            << QStringList{"tavrolo", "--", "-platform", "offscreen"} << QStringList{} << true;
    }
    void aMissingDisplayIsToldBeforeQtIsAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, missing);
        const auto lookUp = [&environment](const char* name) {
            const QString prefix = QString::fromLatin1(name) + '=';
            for (const QString& entry : environment) {
                if (entry.startsWith(prefix)) {
                    return entry.mid(prefix.size()).toStdString();
                }
            }
            return std::string();
        };
        const QtCommandLine commandLine(ToStrings(arguments), "tavrolo");
        const std::optional<std::string> reason = MissingDisplay(commandLine.ForQt(), lookUp);
        QCOMPARE(reason.has_value(), missing);
        if (missing) {
            QCOMPARE(*reason, std::string("neither DISPLAY nor WAYLAND_DISPLAY is set"));
        }
    }
};

}  // namespace tavrolo::desktop

QTEST_APPLESS_MAIN(tavrolo::desktop::CommandLineTest)
#include "command_line_test.moc"
