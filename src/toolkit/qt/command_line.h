// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolo::toolkit::qt {

// What a program says of itself on its command line.
struct ProgramIdentity {
    std::string_view command;  // the name it is started by
    std::string_view version;
    std::string_view description;  // the line under the usage in --help
};

// The status of a command line the program does not take: 2, as the shell's
// built-ins, grep and Python's argparse give it, which keeps 1 for a run that
// failed.
inline constexpr int kUsageError = 2;

// What the program does with its command line.
struct CommandLineAnswer {
    // Set when the program ends at once with this status, having written
    // `out` to standard output and `err` to standard error: for --help,
    // --version and a command line it does not take.
    std::optional<int> exitStatus;
    std::string out;
    std::string err;
    // Otherwise the arguments for QApplication: the program's own first,
    // then Qt's options in the order given, each in the form Qt reads
    // (`-name value`), so that Qt takes what was accepted and nothing else.
    std::vector<std::string> qtArguments;
    // The names of those options of Qt's, without their dashes and values,
    // as "platform".
    std::vector<std::string> qtOptionNames;
};

// Reads the command line (arguments[0] the program itself) without any
// window, platform plugin or application object, so that it answers where
// no display is. The program takes --help and --version and, for the window,
// Qt's own options; anything else is refused.
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments,
                                    const ProgramIdentity& identity);

}  // namespace tavrolo::toolkit::qt
