// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an accepted command line hands on to QApplication: Qt's options in
// the order given, each as Qt reads it; and whether a display can be had. Run without any
// application object, as the program reads its command line.
#include <QStringList>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/qt/command_line.h"
#include "toolkit/qt/display.h"

namespace tavrolo::toolkit::qt {
namespace {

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
    void qtTakesTheOptionsAsGivenInItsOwnForm_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::newRow("no options") << QStringList{"./tavrolo"} << QStringList{"./tavrolo"};
        // Qt reads -platform's value only as the next argument.
        QTest::newRow("values after '='")
            << QStringList{"tavrolo", "--platform=offscreen", "-style=Fusion",
                           "--qwindowgeometry=+1+2"}
            << QStringList{"tavrolo", "-platform",        "offscreen", "-style",
                           "Fusion",  "-qwindowgeometry", "+1+2"};
        QTest::newRow("switches among values, in their order")
            << QStringList{"tavrolo", "-reverse", "--display", ":3", "--nograb"}
            << QStringList{"tavrolo", "-reverse", "-display", ":3", "-nograb"};
        QTest::newRow("an option given twice keeps each value in its place")
            << QStringList{"tavrolo", "-plugin", "a", "-platform", "xcb", "-plugin", "b"}
            << QStringList{"tavrolo", "-plugin", "a", "-platform", "xcb", "-plugin", "b"};
        // A title may look like an option; Qt takes the next argument as it.
        QTest::newRow("a value like an option")
            << QStringList{"tavrolo", "-qwindowtitle", "-reverse"}
            << QStringList{"tavrolo", "-qwindowtitle", "-reverse"};
        QTest::newRow("not even the program's own name") << QStringList{} << QStringList{"clock"};
    }
    void qtTakesTheOptionsAsGivenInItsOwnForm() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        const CommandLineAnswer answer =
            AnswerCommandLine(ToStrings(arguments), {"clock", "1.0", "A clock"});
        QVERIFY2(!answer.exitStatus, answer.err.c_str());
        QCOMPARE(answer.out, std::string());
        QCOMPARE(answer.qtArguments, ToStrings(forQt));
    }

    // Where no display can be found the program says so before Qt would
    // abort; wherever Qt is told of a platform or a display it is left to Qt,
    // which fails the same way if that one cannot open. Empty variables
    // count as unset, as Qt and Xlib take them.
    void aMissingDisplayIsToldBeforeQtIsAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("missing");
        const QStringList bare{"tavrolo"};
        QTest::newRow("nothing at all") << bare << QStringList{} << true;
        QTest::newRow("all empty")
            << bare << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << true;
        QTest::newRow("a session of another kind")
            << bare << QStringList{"XDG_SESSION_TYPE=x11"} << true;
        QTest::newRow("X11") << bare << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("Wayland") << bare << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
        QTest::newRow("a platform from the environment")
            << bare << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("-platform")
            << QStringList{"tavrolo", "--platform=offscreen"} << QStringList{} << false;
        QTest::newRow("-display") << QStringList{"tavrolo", "-display", ":3"} << QStringList{}
                                  << false;
        QTest::newRow("other options of Qt's")
            << QStringList{"tavrolo", "-style", "Fusion", "-qwindowtitle", "-platform"}
            << QStringList{} << true;
    }
    void aMissingDisplayIsToldBeforeQtIsAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, missing);
        const CommandLineAnswer answer =
            AnswerCommandLine(ToStrings(arguments), {"clock", "1.0", "A clock"});
        QVERIFY2(!answer.exitStatus, answer.err.c_str());
        const auto lookUp = [&environment](const char* name) {
            const QString prefix = QString::fromLatin1(name) + '=';
            for (const QString& entry : environment) {
                if (entry.startsWith(prefix)) {
                    return entry.mid(prefix.size()).toStdString();
                }
            }
            return std::string();
        };
        const std::optional<std::string> reason = MissingDisplay(answer.qtOptionNames, lookUp);
        QCOMPARE(reason.has_value(), missing);
        if (missing) {
            QCOMPARE(*reason, std::string("neither DISPLAY nor WAYLAND_DISPLAY is set"));
        }
    }
};

}  // namespace tavrolo::toolkit::qt

QTEST_APPLESS_MAIN(tavrolo::toolkit::qt::CommandLineTest)
#include "command_line_test.moc"
