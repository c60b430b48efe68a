// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace tavrolo::desktop {

namespace {

QString FromLocal(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}
std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The program's own options; Qt's it leaves to Qt.
struct OwnOptions {
    QCommandLineOption help{QStringList{"h", "help"}, "Shows this help and ends."};
    QCommandLineOption version{QStringList{"v", "version"}, "Shows the version and ends."};
    QCommandLineOption timeControl{
        "time-control",
        "Plays the time control CONTROL, in seconds, as chess software writes it: "
        "300 (5 minutes for the game), 180+2 (3 minutes, 2 seconds added a move), "
        "40/5400+30:1800+30 (40 moves in 90 minutes, then 30 minutes for the rest, "
        "30 seconds added a move from the first), 40/7200:20/3600 (the last period "
        "repeats). The limit boxes open with the first period's minutes.",
        "CONTROL"};
    QCommandLineOption delay{
        "delay",
        "At each turn the clock of the player on move stands SECONDS seconds before "
        "it counts down (a simple delay); a delay not used is not kept.",
        "SECONDS"};
    QCommandLineOption scale{"scale",
                             "Draws the window FACTOR times as large, as on a screen of that many"
                             " pixels to one, from 1 to 8 (1.5, 2); with 'fit', as large as the"
                             " screen's free area holds it.",
                             "FACTOR|fit"};
    QCommandLineOption sound{"sound",
                             "Plays the desktop's event sounds when a flag falls and as a"
                             " player's time runs low."};
    QCommandLineParser parser;

    explicit OwnOptions(const ProgramIdentity& identity) {
        // Qt's options are words after one dash (-platform, -display), so a
        // word after one dash is an option's name here too, never letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            FromLocal(identity.description) +
            "\n\nA time control and a delay play in countdown games only; counting up"
            "\n(Activate Countdown unticked) the clock adds nothing."
            "\n\nBesides these it takes Qt's own options for its window, such as"
            "\n-platform, -display, -style and -qwindowgeometry; see the manual page.");
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(timeControl);
        parser.addOption(delay);
        parser.addOption(scale);
        parser.addOption(sound);
    }

    std::optional<std::string> ValueOf(const QCommandLineOption& option) const {
        return parser.isSet(option) ? std::optional(ToLocal(parser.value(option))) : std::nullopt;
    }
};

QStringList ToList(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(FromLocal(argument));
    }
    return list;
}

CommandLineAnswer Refusal(const ProgramIdentity& identity, const QString& why) {
    const QString command = FromLocal(identity.command);
    return {
        kUsageError,
        {},
        ToLocal(command + ": " + why + "\nTry '" + command + " --help' for more information.\n")};
}

// `--name=value`, which Qt reads as one unknown word; empty for anything else.
std::optional<std::pair<std::string, std::string>> SplitNameAndValue(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos || equals <= 2) {
        return std::nullopt;
    }
    return std::pair{argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace

std::optional<CommandLineAnswer> AnswerHelpOrVersion(const std::vector<std::string>& arguments,
                                                     const ProgramIdentity& identity) {
    OwnOptions own(identity);
    // Qt's options are unknown here; what matters is whether the program's
    // own are among them, and the parser reads on past an unknown option.
    QStringList list = ToList(arguments);
    if (list.isEmpty()) {
        list.append(FromLocal(identity.command));
    }
    static_cast<void>(own.parser.parse(list));
    if (own.parser.isSet(own.help)) {
        // Qt's usage line names the program only once an application object
        // exists; it is written here from the program's own name.
        const QString text = own.parser.helpText();
        return CommandLineAnswer{0,
                                 ToLocal("Usage: " + FromLocal(identity.command) + " [options]" +
                                         text.mid(text.indexOf('\n'))),
                                 {}};
    }
    if (own.parser.isSet(own.version)) {
        return CommandLineAnswer{
            0, ToLocal(FromLocal(identity.command) + ' ' + FromLocal(identity.version) + '\n'), {}};
    }
    return std::nullopt;
}

std::variant<OwnSettings, CommandLineAnswer> ReadOwnSettings(
    const std::vector<std::string>& arguments, const ProgramIdentity& identity) {
    if (arguments.empty()) {
        return OwnSettings{};
    }
    OwnOptions own(identity);
    // As for --help: the parser reads on past Qt's options. A value missing
    // altogether is refused with the rest, once Qt has taken its own.
    static_cast<void>(own.parser.parse(ToList(arguments)));
    OwnSettings settings;
    settings.sound = own.parser.isSet(own.sound);
    if (own.parser.isSet(own.scale)) {
        const QString value = own.parser.value(own.scale);
        settings.scale = ReadScale(ToLocal(value));
        if (!settings.scale) {
            // With no value at all the parser gives an empty one.
            return Refusal(identity, "--scale takes a factor from " +
                                         QString::number(kSmallestScale) + " to " +
                                         QString::number(kLargestScale) +
                                         ", such as 1.5 or 2, or 'fit'" +
                                         (value.isEmpty() ? "." : "; not '" + value + "'."));
        }
    }
    return settings;
}

QtCommandLine::QtCommandLine(const std::vector<std::string>& arguments, std::string_view command) {
    // Without any arguments at all, not even its own name, the program
    // still has a name to give Qt.
    given_ = arguments.empty() ? std::vector<std::string>{std::string(command)} : arguments;
    // Qt reads its options anywhere, also after "--"; what follows it is no
    // option of anyone's and stays off Qt's command line.
    const auto end = std::find(given_.begin() + 1, given_.end(), "--");
    handed_ = static_cast<std::size_t>(end - given_.begin());
    for (std::size_t i = 0; i < handed_; ++i) {
        const std::string& argument = given_[i];
        if (const auto split = i == 0 ? std::nullopt : SplitNameAndValue(argument)) {
            forQt_.push_back(split->first);
            sources_.push_back({i, false});
            forQt_.push_back(split->second);
            sources_.push_back({i, true});
        } else {
            forQt_.push_back(argument);
            sources_.push_back({i, false});
        }
    }
    for (std::string& argument : forQt_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
    count_ = static_cast<int>(forQt_.size());
}

CommandLineAnswer RefuseValue(const ProgramIdentity& identity, std::string_view why) {
    return Refusal(identity, FromLocal(why));
}

QtCommandLine::Left QtCommandLine::WhatQtLeft() const {
    // Qt takes an option off argv by moving the later pointers down, so the
    // strings still pointed at are what it left.
    std::vector<bool> nameLeft(given_.size(), false);
    std::vector<bool> valueLeft(given_.size(), false);
    for (int i = 1; i < count_; ++i) {
        const auto at =
            std::find_if(forQt_.begin(), forQt_.end(), [this, i](const std::string& text) {
                return text.data() == pointers_[static_cast<std::size_t>(i)];
            });
        if (at == forQt_.end()) {
            continue;
        }
        const Source& source = sources_[static_cast<std::size_t>(at - forQt_.begin())];
        (source.isValue ? valueLeft : nameLeft)[source.given] = true;
    }

    Left left{{given_.front()}, std::nullopt};
    for (std::size_t i = 1; i < given_.size(); ++i) {
        const std::string& argument = given_[i];
        // Only an argument split in two has a value of its own.
        if (valueLeft[i] && !nameLeft[i]) {
            // Qt took the name as a switch, which takes no value.
            left.switchWithValue = argument.substr(0, argument.find('='));
            return left;
        }
        if (nameLeft[i] || valueLeft[i] || i >= handed_) {
            left.arguments.push_back(argument);
        }
    }
    return left;
}

std::optional<CommandLineAnswer> QtCommandLine::RefuseWhatQtLeft(
    const ProgramIdentity& identity) const {
    const Left left = WhatQtLeft();
    if (left.switchWithValue) {
        return Refusal(identity,
                       "Unexpected value after '" + FromLocal(*left.switchWithValue) + "'.");
    }
    OwnOptions own(identity);
    if (!own.parser.parse(ToList(left.arguments))) {
        return Refusal(identity, own.parser.errorText());
    }
    if (const QStringList stray = own.parser.positionalArguments(); !stray.isEmpty()) {
        return Refusal(identity,
                       QString(stray.size() == 1 ? "Unexpected argument" : "Unexpected arguments") +
                           " '" + stray.join("', '") + "'; the program takes options only.");
    }
    return std::nullopt;
}

TimeControlOptions QtCommandLine::GivenTimeControl(const ProgramIdentity& identity) const {
    OwnOptions own(identity);
    static_cast<void>(own.parser.parse(ToList(WhatQtLeft().arguments)));
    return {own.ValueOf(own.timeControl), own.ValueOf(own.delay)};
}

}  // namespace tavrolo::desktop
