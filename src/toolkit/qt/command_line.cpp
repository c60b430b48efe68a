// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

#include "toolkit/qt/to_qstring.h"

namespace tavrolo::toolkit::qt {

namespace {

// An option that Qt takes off the command line itself, as Qt 6 reads them
// on Linux in QGuiApplication, QApplication and the X11 platform plugin.
// Left out: -qmljsdebugger, which serves QML programs only, and
// -testability, which loads a test tool's library.
struct QtOption {
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* description;
};

constexpr std::array kQtOptions{
    QtOption{"platform", "name[:options]",
             "Qt's platform plugin for the window: xcb (X11), wayland, offscreen, ..."},
    QtOption{"platformpluginpath", "path", "The folder of Qt's platform plugins."},
    QtOption{"platformtheme", "theme", "Qt's platform theme."},
    QtOption{"plugin", "plugin", "A further Qt plugin to load; may be given more than once."},
    QtOption{"qwindowgeometry", "geometry",
             "Where the window opens, in X11 syntax such as +50+50; its size is fixed."},
    QtOption{"qwindowicon", "icon", "The window's icon: a file, or a name in the icon theme."},
    QtOption{"qwindowtitle", "title", "The window's title."},
    QtOption{"reverse", nullptr, "Lays the window out from right to left."},
    QtOption{"session", "session", "Restores the program in a session manager's session."},
    QtOption{"style", "style", "Qt's widget style, such as Fusion or Windows."},
    QtOption{"stylesheet", "file", "A Qt style sheet for the window."},
    QtOption{"widgetcount", nullptr,
             "Reports at exit how many widgets were left and the most there were at once."},
    QtOption{"display", "display", "X11: the display to open, in place of $DISPLAY."},
    QtOption{"geometry", "geometry", "X11: the same as --qwindowgeometry."},
    QtOption{"icon", "icon", "X11: the same as --qwindowicon."},
    QtOption{"title", "title", "X11: the same as --qwindowtitle."},
    QtOption{"name", "name", "X11: the instance name in the window's class."},
    QtOption{"visual", "id", "X11: the visual to draw with."},
    QtOption{"nograb", nullptr, "X11: never grabs the mouse or the keyboard."},
    QtOption{"dograb", nullptr, "X11: grabs them even under a debugger."},
};

std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Qt's options in the order given, `-name value` each. Qt reads a value
// only as the next argument (except for a few such as -style=), so an
// accepted `--platform=offscreen` must reach it as `-platform offscreen`.
std::vector<std::string> QtArguments(const QCommandLineParser& parser, std::string programName) {
    std::vector<std::string> arguments{std::move(programName)};
    QHash<QString, qsizetype> valuesTaken;
    for (const QString& name : parser.optionNames()) {
        arguments.push_back(ToLocal(QLatin1Char('-') + name));
        const QStringList values = parser.values(name);
        if (!values.isEmpty()) {
            arguments.push_back(ToLocal(values.at(valuesTaken[name]++)));
        }
    }
    return arguments;
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments,
                                    const ProgramIdentity& identity) {
    const QString command = ToQString(identity.command);
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform, -display); Qt reads
    // them after two dashes as well.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        ToQString(identity.description) +
        "\n\nThe options besides --help and --version are Qt's, for the window.");
    const QCommandLineOption help(QStringList{"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version(QStringList{"v", "version"}, "Shows the version and ends.");
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& option : kQtOptions) {
        parser.addOption(
            option.valueName == nullptr
                ? QCommandLineOption(option.name, option.description)
                : QCommandLineOption(option.name, option.description, option.valueName));
    }

    // Without any arguments at all, not even its own name, the program
    // still has a name to give Qt.
    const std::string programName =
        arguments.empty() ? std::string(identity.command) : arguments.front();
    QStringList list{QString::fromLocal8Bit(programName)};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        list.append(QString::fromLocal8Bit(arguments[i]));
    }

    CommandLineAnswer answer;
    const auto refuse = [&](const QString& why) {
        answer.exitStatus = kUsageError;
        answer.err = ToLocal(command + ": " + why + "\nTry '" + command +
                             " --help' for more information.\n");
        return answer;
    };
    if (!parser.parse(list)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        // Qt's usage line names the program only once an application object
        // exists; it is written here from the program's own name.
        const QString text = parser.helpText();
        answer.exitStatus = 0;
        answer.out = ToLocal("Usage: " + command + " [options]" + text.mid(text.indexOf('\n')));
        return answer;
    }
    if (parser.isSet(version)) {
        answer.exitStatus = 0;
        answer.out = ToLocal(command + ' ' + ToQString(identity.version) + '\n');
        return answer;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        return refuse(QString(stray.size() == 1 ? "Unexpected argument" : "Unexpected arguments") +
                      " '" + stray.join("', '") + "'; the program takes options only.");
    }
    answer.qtArguments = QtArguments(parser, programName);
    for (const QString& name : parser.optionNames()) {
        answer.qtOptionNames.push_back(name.toStdString());
    }
    return answer;
}

}  // namespace tavrolo::toolkit::qt
