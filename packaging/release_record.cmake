# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the latest entry of packaging/changelog, the one record of a release:
# its version, its maintainer line and its date. Everything that names the
# release (the program's texts, the package, the metainfo, the man page) is
# made from what this sets, so a new release is one new changelog entry.
#
# The entry is read strictly, in Debian's changelog format: a heading
# "tavrolo (VERSION) DISTRIBUTION; urgency=...", indented change lines and a
# trailer " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ". Anything
# else stops the configure with the file and the line. Where dpkg's own
# parser is installed, it must read the same entry.
#
# Sets
#   TAVROLO_PACKAGE_NAME     the package the changelog is for, tavrolo
#   TAVROLO_PACKAGE_VERSION  the changelog's version as it stands (1:1.02~rc1-1)
#   TAVROLO_VERSION          its upstream part, without epoch and revision
#                            (1.02~rc1): the program's, metainfo's and man page's
#   TAVROLO_PROJECT_VERSION  the numbers that begin that part (1.02), for project()
#   TAVROLO_MAINTAINER       "Name <address>"; TAVROLO_CONTACT the address alone
#   TAVROLO_RELEASE_EPOCH    the entry's date, seconds since 1970
#   TAVROLO_RELEASE_DATE     that day, YYYY-MM-DD, UTC
#   TAVROLO_FILE_EPOCH       the date of the files in the package:
#                            SOURCE_DATE_EPOCH where set, else the entry's date
#   TAVROLO_RELEASE_NOTES_XML  the entry's changes as AppStream <li> items
#
# Also runs as a script, cmake -DTAVROLO_CHANGELOG=FILE -P release_record.cmake,
# and then prints what it sets, one NAME=VALUE a line.

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT DEFINED TAVROLO_CHANGELOG)
        message(FATAL_ERROR "give the changelog: -DTAVROLO_CHANGELOG=FILE")
    endif()
else()
    set(TAVROLO_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVROLO_CHANGELOG})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)

set(TAVROLO_PACKAGE_NAME tavrolo)
set(heading_form "'${TAVROLO_PACKAGE_NAME} (VERSION) DISTRIBUTION; urgency=URGENCY'")
set(trailer_form "' -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ'")

function(changelog_error line_number text)
    message(FATAL_ERROR "${TAVROLO_CHANGELOG}:${line_number}: ${text}")
endfunction()

# Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar,
# years counted from March so that leap days come last).
function(days_since_1970 out year month day)
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR m "${month} + 9")
    else()
        set(y ${year})
        math(EXPR m "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${m} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# Checks an entry heading's version against Debian's version syntax,
# [EPOCH:]UPSTREAM[-REVISION], and splits off the upstream part.
function(upstream_of_version out version line_number)
    if(NOT version MATCHES "^([0-9]+:)?([0-9][A-Za-z0-9.+~-]*)$")
        changelog_error(${line_number} "'${version}' is not a Debian version [EPOCH:]UPSTREAM[-REVISION] \
(UPSTREAM begins with a digit; letters, digits and . + ~ follow)")
    endif()
    set(upstream ${CMAKE_MATCH_2})
    if(upstream MATCHES "-")
        if(NOT upstream MATCHES "^(.+)-([A-Za-z0-9.+~]+)$")
            changelog_error(${line_number} "'${version}' has an empty Debian revision after its '-'")
        endif()
        set(upstream ${CMAKE_MATCH_1})
    endif()
    set(${out} ${upstream} PARENT_SCOPE)
endfunction()

# The heading, at the start of the first line that is not blank.
file(READ ${TAVROLO_CHANGELOG} rest)
set(line_number 0)
set(heading_line 0)
set(trailer "")
set(notes "")
string(ASCII 1 semicolon)
while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    if(end LESS 0)
        set(line "${rest}")
        set(rest "")
    else()
        string(SUBSTRING "${rest}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${rest}" ${end} -1 rest)
    endif()
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "^[ \t]*$")
        continue()
    endif()
    # The changes are kept in a list, whose separator ';' is.
    string(REPLACE ";" "${semicolon}" line "${line}")
    if(heading_line EQUAL 0)
        string(REPLACE "${semicolon}" ";" line "${line}")
        if(line MATCHES "^[ \t]")
            changelog_error(${line_number} "the entry heading is indented; it must begin the line, as ${heading_form}")
        endif()
        if(NOT line MATCHES "^([^ ]+) \\(([^() \t]+)\\)(( [a-z0-9][a-z0-9+.-]*)+); ([A-Za-z][A-Za-z0-9-]*=[^ ]+(, [A-Za-z][A-Za-z0-9-]*=[^ ]+)*)$")
            changelog_error(${line_number} "'${line}' is no entry heading ${heading_form}")
        endif()
        set(heading_name ${CMAKE_MATCH_1})
        set(TAVROLO_PACKAGE_VERSION ${CMAKE_MATCH_2})
        if(NOT heading_name STREQUAL TAVROLO_PACKAGE_NAME)
            changelog_error(${line_number} "the entry is for the package '${heading_name}', \
not '${TAVROLO_PACKAGE_NAME}' (package names are lower case)")
        endif()
        upstream_of_version(TAVROLO_VERSION ${TAVROLO_PACKAGE_VERSION} ${line_number})
        set(heading_line ${line_number})
    elseif(line MATCHES "^ --")
        set(trailer "${line}")
        break()
    elseif(NOT line MATCHES "^  ")
        changelog_error(${line_number} "the entry of line ${heading_line} has no trailer \
${trailer_form} before this line; change lines are indented by two spaces")
    elseif(line MATCHES "^  \\* (.*)$")
        list(APPEND notes "${CMAKE_MATCH_1}")
    else()
        # A change's continuation line.
        if(NOT notes)
            changelog_error(${line_number} "the entry's first change line must begin with '  * '")
        endif()
        string(STRIP "${line}" line)
        list(POP_BACK notes note)
        list(APPEND notes "${note} ${line}")
    endif()
endwhile()
if(heading_line EQUAL 0)
    changelog_error(1 "no entry; the first line must be a heading ${heading_form}")
endif()
if(trailer STREQUAL "")
    changelog_error(${line_number} "the entry of line ${heading_line} ends without its trailer ${trailer_form}")
endif()
if(NOT notes)
    changelog_error(${heading_line} "the entry names no change ('  * ...')")
endif()
# The changes, as the items of an AppStream release description.
set(TAVROLO_RELEASE_NOTES_XML "")
foreach(note IN LISTS notes)
    string(REPLACE "&" "&amp;" note "${note}")
    string(REPLACE "<" "&lt;" note "${note}")
    string(REPLACE ">" "&gt;" note "${note}")
    string(APPEND TAVROLO_RELEASE_NOTES_XML "          <li>${note}</li>\n")
endforeach()
string(REGEX REPLACE "\n$" "" TAVROLO_RELEASE_NOTES_XML "${TAVROLO_RELEASE_NOTES_XML}")
string(REPLACE "${semicolon}" ";" TAVROLO_RELEASE_NOTES_XML "${TAVROLO_RELEASE_NOTES_XML}")

if(NOT trailer MATCHES "^ -- ([^<> ][^<>]* <([^<>@ ]+@[^<>@ ]+)>)  (.*)$")
    changelog_error(${line_number} "the trailer is not ${trailer_form}, with two spaces between the '>' and the day")
endif()
set(TAVROLO_MAINTAINER ${CMAKE_MATCH_1})
set(TAVROLO_CONTACT ${CMAKE_MATCH_2})
set(date "${CMAKE_MATCH_3}")
set(two "[0-9][0-9]")
if(NOT date MATCHES "^([A-Z][a-z][a-z]), ([0-9][0-9]?) ([A-Z][a-z][a-z]) (${two}${two}) (${two}):(${two}):(${two}) ([+-]${two}${two})$")
    changelog_error(${line_number} "'${date}' is not a date as 'Tue, 22 Dec 2026 12:00:00 +0000'")
endif()
set(week_day_name ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_3})
set(time_of_day "${CMAKE_MATCH_5}:${CMAKE_MATCH_6}:${CMAKE_MATCH_7}")
set(zone "${CMAKE_MATCH_8}")
set(fields day:2 year:4 hour:5 minute:6 second:7)
foreach(field IN LISTS fields)
    string(REPLACE ":" ";" field ${field})
    list(GET field 0 name)
    list(GET field 1 group)
    set(${name} ${CMAKE_MATCH_${group}})
endforeach()
string(REGEX MATCH "^([+-])(..)(..)$" _ ${zone})
set(zone_sign ${CMAKE_MATCH_1})
set(zone_hours ${CMAKE_MATCH_2})
set(zone_minutes ${CMAKE_MATCH_3})
# Leading zeros would read as octal in math().
foreach(name day year hour minute second zone_hours zone_minutes)
    string(REGEX REPLACE "^0+([0-9])" "\\1" ${name} ${${name}})
endforeach()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
if(month LESS 0)
    changelog_error(${line_number} "'${month_name}' is no month (Jan, Feb, ... Dec)")
endif()
math(EXPR month "${month} + 1")
days_since_1970(first_of_month ${year} ${month} 1)
if(month EQUAL 12)
    math(EXPR next_year "${year} + 1")
    days_since_1970(first_of_next_month ${next_year} 1 1)
else()
    math(EXPR next_month "${month} + 1")
    days_since_1970(first_of_next_month ${year} ${next_month} 1)
endif()
math(EXPR days_in_month "${first_of_next_month} - ${first_of_month}")
if(day LESS 1 OR day GREATER days_in_month)
    changelog_error(${line_number} "${month_name} ${year} has no day ${day}")
endif()
if(hour GREATER 23 OR minute GREATER 59 OR second GREATER 59)
    changelog_error(${line_number} "'${time_of_day}' is no time of day")
endif()
if(zone_hours GREATER 14 OR zone_minutes GREATER 59)
    changelog_error(${line_number} "'${zone}' is no time zone")
endif()
math(EXPR days "${first_of_month} + ${day} - 1")
# 1970-01-01 was a Thursday.
set(week_days Thu Fri Sat Sun Mon Tue Wed)
math(EXPR week_day "${days} % 7")
list(GET week_days ${week_day} expected_week_day)
if(NOT week_day_name STREQUAL expected_week_day)
    changelog_error(${line_number} "${day} ${month_name} ${year} is a ${expected_week_day}, not a ${week_day_name}")
endif()
math(EXPR TAVROLO_RELEASE_EPOCH
    "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} ${zone_sign} -1 * (${zone_hours} * 3600 + ${zone_minutes} * 60)")

# CMake's project() takes numbers only: the ones that begin the upstream part.
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" TAVROLO_PROJECT_VERSION ${TAVROLO_VERSION})

# dpkg's own reading of the file must agree, and dpkg must find nothing amiss.
find_program(dpkg_parsechangelog dpkg-parsechangelog NO_CACHE)
if(dpkg_parsechangelog)
    execute_process(COMMAND ${dpkg_parsechangelog} -l ${TAVROLO_CHANGELOG}
        RESULT_VARIABLE status OUTPUT_VARIABLE parsed ERROR_VARIABLE complaints)
    # Perl's own locale warnings are about the builder, not the file.
    string(REGEX MATCHALL "dpkg-parsechangelog: [^\n]*" complaints "${complaints}")
    if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
        string(REPLACE ";" "\n" complaints "${complaints}")
        message(FATAL_ERROR "${TAVROLO_CHANGELOG}: dpkg-parsechangelog rejects it (status ${status}):\n${complaints}")
    endif()
    set(ours Source=${TAVROLO_PACKAGE_NAME} Version=${TAVROLO_PACKAGE_VERSION}
        "Maintainer=${TAVROLO_MAINTAINER}" Timestamp=${TAVROLO_RELEASE_EPOCH})
    foreach(pair IN LISTS ours)
        string(REGEX MATCH "^([A-Za-z]+)=(.*)$" _ "${pair}")
        set(field ${CMAKE_MATCH_1})
        set(value "${CMAKE_MATCH_2}")
        string(REGEX MATCH "(^|\n)${field}: ([^\n]*)" _ "${parsed}")
        if(NOT CMAKE_MATCH_2 STREQUAL value)
            changelog_error(${heading_line} "dpkg-parsechangelog reads the entry's ${field} \
as '${CMAKE_MATCH_2}', this build as '${value}'")
        endif()
    endforeach()
endif()

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set, and only then
# leaves the clock alone.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${TAVROLO_RELEASE_EPOCH})
string(TIMESTAMP TAVROLO_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
tavrolo_file_epoch(TAVROLO_FILE_EPOCH ${TAVROLO_RELEASE_EPOCH})

if(CMAKE_SCRIPT_MODE_FILE)
    foreach(name PACKAGE_NAME PACKAGE_VERSION VERSION PROJECT_VERSION MAINTAINER CONTACT RELEASE_EPOCH
            RELEASE_DATE FILE_EPOCH)
        message(STATUS "TAVROLO_${name}=${TAVROLO_${name}}")
    endforeach()
    message(STATUS "TAVROLO_RELEASE_NOTES_XML=\n${TAVROLO_RELEASE_NOTES_XML}")
endif()
