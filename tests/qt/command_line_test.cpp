// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an accepted command line hands on to QApplication: Qt's options in
// the order given, each as Qt reads it. Run without any application object,
// as the program reads its command line.
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

#include "toolkit/qt/command_line.h"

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
};

}  // namespace tavrolo::toolkit::qt

QTEST_APPLESS_MAIN(tavrolo::toolkit::qt::CommandLineTest)
#include "command_line_test.moc"
