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
    QCommandLineParser parser;

    explicit OwnOptions(const ProgramIdentity& identity) {
        // Qt's options are words after one dash (-platform, -display), so a
        // word after one dash is an option's name here too, never letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            FromLocal(identity.description) +
            "\n\nBesides these it takes Qt's own options for its window, such as"
            "\n-platform, -display, -style and -qwindowgeometry; see the manual page.");
        parser.addOption(help);
        parser.addOption(version);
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

std::optional<CommandLineAnswer> QtCommandLine::RefuseWhatQtLeft(
    const ProgramIdentity& identity) const {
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

    QStringList left{FromLocal(given_.front())};
    for (std::size_t i = 1; i < given_.size(); ++i) {
        const std::string& argument = given_[i];
        // Only an argument split in two has a value of its own.
        if (valueLeft[i] && !nameLeft[i]) {
            // Qt took the name as a switch, which takes no value.
            return Refusal(identity, "Unexpected value after '" +
                                         FromLocal(argument.substr(0, argument.find('='))) + "'.");
        }
        if (nameLeft[i] || valueLeft[i] || i >= handed_) {
            left.append(FromLocal(argument));
        }
    }

    OwnOptions own(identity);
    if (!own.parser.parse(left)) {
        return Refusal(identity, own.parser.errorText());
    }
    if (const QStringList stray = own.parser.positionalArguments(); !stray.isEmpty()) {
        return Refusal(identity,
                       QString(stray.size() == 1 ? "Unexpected argument" : "Unexpected arguments") +
                           " '" + stray.join("', '") + "'; the program takes options only.");
    }
    return std::nullopt;
}

}  // namespace tavrolo::desktop
