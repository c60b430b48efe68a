# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the latest entry of packaging/changelog, the one record of a release:
# its version, its maintainer line and its date. Everything that names the
# release (the program's texts, the package, the metainfo, the man page) is
# made from what this sets, so a new release is one new changelog entry.
#
# Sets TAVROLO_VERSION, TAVROLO_MAINTAINER ("Name <address>"),
# TAVROLO_CONTACT (the address alone), TAVROLO_RELEASE_EPOCH (seconds since
# 1970, from SOURCE_DATE_EPOCH when that is set, as distributions rebuilding
# the package set it) and TAVROLO_RELEASE_DATE (that day, YYYY-MM-DD, UTC).

set(TAVROLO_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVROLO_CHANGELOG})

file(STRINGS ${TAVROLO_CHANGELOG} heading LIMIT_COUNT 1 REGEX "^[a-z0-9.+-]+ \\(")
if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
    message(FATAL_ERROR "${TAVROLO_CHANGELOG}: no entry heading 'tavrolo (VERSION) ...'")
endif()
set(TAVROLO_VERSION ${CMAKE_MATCH_1})

# The entry's closing line: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
file(STRINGS ${TAVROLO_CHANGELOG} trailer LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT trailer MATCHES "^ -- (.+ <([^>]+)>)  [A-Z][a-z][a-z], (.*)$")
    message(FATAL_ERROR "${TAVROLO_CHANGELOG}: the latest entry has no ' -- Name <address>  date' line")
endif()
set(TAVROLO_MAINTAINER ${CMAKE_MATCH_1})
set(TAVROLO_CONTACT ${CMAKE_MATCH_2})
set(date ${CMAKE_MATCH_3})
if(NOT date MATCHES "^([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${TAVROLO_CHANGELOG}: '${date}' is not a date as 'Tue, 22 Dec 2026 12:00:00 +0000'")
endif()
set(month_name ${CMAKE_MATCH_2})
set(zone_sign ${CMAKE_MATCH_7})
set(fields day:1 year:3 hour:4 minute:5 second:6 zone_hours:8 zone_minutes:9)
foreach(field IN LISTS fields)
    string(REPLACE ":" ";" field ${field})
    list(GET field 0 name)
    list(GET field 1 group)
    set(${name} ${CMAKE_MATCH_${group}})
endforeach()
# Leading zeros would read as octal in math().
foreach(name day hour minute second zone_hours zone_minutes)
    string(REGEX REPLACE "^0+([0-9])" "\\1" ${name} ${${name}})
endforeach()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
if(month LESS 0)
    message(FATAL_ERROR "${TAVROLO_CHANGELOG}: '${month_name}' is no month")
endif()
math(EXPR month "${month} + 1")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TAVROLO_RELEASE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    # Days since 1970-01-01 of the civil date (the proleptic Gregorian
    # calendar, years counted from March so that leap days come last).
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
    math(EXPR TAVROLO_RELEASE_EPOCH
        "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} ${zone_sign} -1 * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
endif()

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set, and only then
# leaves the clock alone.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${TAVROLO_RELEASE_EPOCH})
string(TIMESTAMP TAVROLO_RELEASE_DATE "%Y-%m-%d" UTC)
if(saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
endif()
