// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/window_scale.h"

namespace tavrolo::desktop {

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

// What the program answers on its command line instead of opening its
// window: it writes `out` to standard output and `err` to standard error and
// ends with `exitStatus`.
struct CommandLineAnswer {
    int exitStatus = 0;
    std::string out;
    std::string err;
};

// The time control a start asks for on its command line, each option's
// value as given: --time-control CONTROL and --delay SECONDS. Nothing where an
// option was not given; the last value where it was given more than once.
struct TimeControlOptions {
    std::optional<std::string> timeControl;
    std::optional<std::string> delay;

    bool Given() const { return timeControl.has_value() || delay.has_value(); }
};

// The refusal of a value the program cannot take, `why` being one sentence
// that quotes it: standard error, status 2.
CommandLineAnswer RefuseValue(const ProgramIdentity& identity, std::string_view why);

// --help and --version, wherever they stand among the arguments (arguments[0]
// the program itself), answered with no application object, so where no
// display is. Empty for any other command line.
std::optional<CommandLineAnswer> AnswerHelpOrVersion(const std::vector<std::string>& arguments,
                                                     const ProgramIdentity& identity);

// What the program's own options ask of it.
struct OwnSettings {
    // --scale: how large the window is drawn; empty as designed.
    std::optional<WindowScale> scale;
    // --sound: the desktop's event sounds at a flag and as time runs low.
    bool sound = false;
};

// The program's own options read, before any application object exists;
// a value they do not take is refused. Qt's options, and options unknown to
// both, are left to QApplication and RefuseWhatQtLeft.
std::variant<OwnSettings, CommandLineAnswer> ReadOwnSettings(
    const std::vector<std::string>& arguments, const ProgramIdentity& identity);

// The command line as QApplication gets it, which takes Qt's own options off
// it in place: whatever Qt leaves is not the program's to take. An option
// written `--name=value` reaches Qt as `--name value`, the only form in which
// Qt reads most of its values.
class QtCommandLine {
public:
    QtCommandLine(const std::vector<std::string>& arguments, std::string_view command);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    // argc and argv for QApplication, which keeps both for its whole life.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

    // The arguments as handed to Qt, the program's name first.
    const std::vector<std::string>& ForQt() const { return forQt_; }

    // Once QApplication is made: the refusal of what Qt left on the command
    // line, each argument named as it was given; empty where Qt took all.
    std::optional<CommandLineAnswer> RefuseWhatQtLeft(const ProgramIdentity& identity) const;

    // Once RefuseWhatQtLeft has refused nothing: the time control the start
    // asks for, as given.
    TimeControlOptions GivenTimeControl(const ProgramIdentity& identity) const;

private:
    // What Qt left on the command line, each argument as given, the
    // program's name first; or, for a switch of Qt's given a value, the
    // refusal.
    struct Left {
        std::vector<std::string> arguments;
        std::optional<std::string> switchWithValue;
    };
    Left WhatQtLeft() const;

    // Which argument as given each one handed to Qt comes from, and
    // whether it is the value split off it.
    struct Source {
        std::size_t given;
        bool isValue;
    };

    // The arguments as given, the program's name first.
    std::vector<std::string> given_;
    // How many of them Qt is given: all up to a "--".
    std::size_t handed_ = 0;
    std::vector<std::string> forQt_;
    std::vector<Source> sources_;
    std::vector<char*> pointers_;
    int count_;
};

}  // namespace tavrolo::desktop
