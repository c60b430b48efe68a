// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time control of a start as --time-control and --delay give it: every
// form the notation has, and every refusal with the words that quote what
// cannot be played.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/time_control_reading.h"
#include "support/case_name.h"

namespace tavrolo::testing {
namespace {

using clock::Period;
using clock::ReadTimeControl;

struct Reading {
    const char* name;
    std::optional<std::string_view> written;
    std::optional<std::string_view> delay;
    std::vector<Period> periods;
    std::int32_t delaySeconds = 0;
};

class TimeControlReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(TimeControlReadings, GiveThePeriodsAndTheDelay) {
    const Reading& c = GetParam();
    const clock::TimeControlReading read = ReadTimeControl(c.written, c.delay);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.control.periods, c.periods);
    EXPECT_EQ(read.control.delay, c.delaySeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TimeControlReadings,
    ::testing::Values(Reading{"nothing_given", std::nullopt, std::nullopt, {}},
                      Reading{"sudden_death", "300", std::nullopt, {{0, 300, 0}}},
                      Reading{"increment", "180+2", std::nullopt, {{0, 180, 2}}},
                      Reading{"no_time_only_increment", "0+1", std::nullopt, {{0, 0, 1}}},
                      Reading{"moves_in_seconds", "40/7200", std::nullopt, {{40, 7200, 0}}},
                      Reading{"moves_with_increment", "40/5400+30", std::nullopt, {{40, 5400, 30}}},
                      Reading{"classical_with_increment_throughout",
                              "40/5400+30:1800+30",
                              std::nullopt,
                              {{40, 5400, 30}, {0, 1800, 30}}},
                      Reading{"the_last_of_moves_repeats",
                              "40/7200:20/3600",
                              std::nullopt,
                              {{40, 7200, 0}, {20, 3600, 0}}},
                      Reading{"three_periods",
                              "40/7200:20/3600:900+30",
                              std::nullopt,
                              {{40, 7200, 0}, {20, 3600, 0}, {0, 900, 30}}},
                      Reading{"leading_zeros", "0180+02", std::nullopt, {{0, 180, 2}}},
                      Reading{"the_largest_figures",
                              "2147483647/16777216+16777216",
                              std::nullopt,
                              {{2147483647, 16777216, 16777216}}},
                      Reading{"delay_alone", std::nullopt, "5", {}, 5},
                      Reading{"delay_and_control", "300", "3", {{0, 300, 0}}, 3},
                      Reading{"no_delay", "300", "0", {{0, 300, 0}}, 0},
                      Reading{"the_longest_delay", std::nullopt, "16777216", {}, 16777216}),
    ByCaseName());

struct Refusal {
    const char* name;
    std::optional<std::string_view> written;
    std::optional<std::string_view> delay;
    std::string_view says;
};

class TimeControlRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TimeControlRefusals, QuoteWhatCannotBePlayed) {
    const Refusal& c = GetParam();
    const clock::TimeControlReading read = ReadTimeControl(c.written, c.delay);
    EXPECT_EQ(read.fault, c.says);
    EXPECT_EQ(read.control, clock::TimeControl{}) << "a refusal plays nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, TimeControlRefusals,
    ::testing::Values(
        Refusal{"moves_without_seconds", "40/", std::nullopt,
                "Time control '40/': the period '40/' has no seconds after its '/'."},
        Refusal{"increment_without_seconds", "+5", std::nullopt,
                "Time control '+5': the period '+5' has no seconds before its '+'."},
        Refusal{"seconds_without_increment", "180+", std::nullopt,
                "Time control '180+': the period '180+' has no seconds after its '+'."},
        Refusal{"seconds_without_moves", "/300", std::nullopt,
                "Time control '/300': the period '/300' has no moves before its '/'."},
        Refusal{"sandclock", "*180", std::nullopt,
                "Time control '*180': the period '*180' is a sandclock's, whose time passes "
                "to the other player, which this clock does not keep."},
        Refusal{"unknown", "?", std::nullopt,
                "Time control '?': '?' marks a time control that is not known; give the one "
                "to play."},
        Refusal{"none", "-", std::nullopt,
                "Time control '-': '-' marks a game without a time control; to play without "
                "one, leave the option out."},
        Refusal{"empty", "", std::nullopt,
                "Time control '': it is empty; give it as 300, 180+2 or 40/5400+30:1800+30."},
        Refusal{"negative_seconds", "-5", std::nullopt,
                "Time control '-5': the period '-5' is negative."},
        Refusal{"negative_moves", "-40/7200", std::nullopt,
                "Time control '-40/7200': the period '-40/7200' has a negative figure, '-40'."},
        Refusal{"negative_increment", "180+-2", std::nullopt,
                "Time control '180+-2': the period '180+-2' has a negative figure, '-2'."},
        Refusal{"fraction", "1.5", std::nullopt,
                "Time control '1.5': the period '1.5' is not a whole number of seconds."},
        Refusal{"fraction_of_an_increment", "180+0.5", std::nullopt,
                "Time control '180+0.5': the period '180+0.5' has '0.5', which is not a whole "
                "number."},
        Refusal{"units", "180+2s", std::nullopt,
                "Time control '180+2s': the period '180+2s' is not written as seconds, "
                "seconds+increment, moves/seconds or moves/seconds+increment."},
        Refusal{"two_increments", "180+2+3", std::nullopt,
                "Time control '180+2+3': the period '180+2+3' is not written as seconds, "
                "seconds+increment, moves/seconds or moves/seconds+increment."},
        Refusal{"blank", " 300", std::nullopt,
                "Time control ' 300': the period ' 300' is not written as seconds, "
                "seconds+increment, moves/seconds or moves/seconds+increment."},
        Refusal{"a_lone_point", "40/.", std::nullopt,
                "Time control '40/.': the period '40/.' is not written as seconds, "
                "seconds+increment, moves/seconds or moves/seconds+increment."},
        Refusal{"no_moves", "0/300", std::nullopt,
                "Time control '0/300': the period '0/300' has no moves to make."},
        Refusal{"longer_than_the_clock_counts", "16777217", std::nullopt,
                "Time control '16777217': the period '16777217' is longer than the clock can "
                "count, 16777216 seconds at most."},
        Refusal{"more_digits_than_any_number", "40/99999999999999999999999", std::nullopt,
                "Time control '40/99999999999999999999999': the period "
                "'40/99999999999999999999999' is longer than the clock can count, 16777216 "
                "seconds at most."},
        Refusal{"an_increment_the_clock_cannot_count", "180+16777217", std::nullopt,
                "Time control '180+16777217': the period '180+16777217' adds more than the "
                "clock can count, 16777216 seconds at most."},
        Refusal{"more_moves_than_the_clock_counts", "2147483648/60", std::nullopt,
                "Time control '2147483648/60': the period '2147483648/60' has more moves than "
                "the clock can count, 2147483647 at most."},
        Refusal{"sudden_death_before_another_period", "300:40/7200", std::nullopt,
                "Time control '300:40/7200': the period '300' lasts the rest of the game, yet "
                "'40/7200' follows it."},
        Refusal{"nothing_after_a_colon", "40/5400:", std::nullopt,
                "Time control '40/5400:': no period follows '40/5400:'."},
        Refusal{"nothing_before_a_colon", ":300", std::nullopt,
                "Time control ':300': no period stands before its first ':'."},
        Refusal{"two_colons", "40/7200::300", std::nullopt,
                "Time control '40/7200::300': no period follows '40/7200:'."},
        Refusal{"the_fault_of_a_later_period", "40/5400+30:1800+", std::nullopt,
                "Time control '40/5400+30:1800+': the period '1800+' has no seconds after "
                "its '+'."},
        Refusal{"negative_delay", "300", "-1", "Delay '-1': it is negative."},
        Refusal{"fractional_delay", std::nullopt, "1.5",
                "Delay '1.5': it is not a whole number of seconds."},
        Refusal{"empty_delay", std::nullopt, "", "Delay '': it is no number of seconds."},
        Refusal{"delay_in_words", std::nullopt, "two", "Delay 'two': it is no number of seconds."},
        Refusal{"delay_longer_than_the_clock_counts", std::nullopt, "16777217",
                "Delay '16777217': it is longer than the clock can count, 16777216 seconds at "
                "most."},
        Refusal{"a_good_delay_after_a_bad_control", "40/", "3",
                "Time control '40/': the period '40/' has no seconds after its '/'."}),
    ByCaseName());

}  // namespace
}  // namespace tavrolo::testing
