# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads debian/changelog, the one record of the releases: the newest entry's
# version and date, as dpkg-parsechangelog reads them, and every entry's
# changes for the metainfo. Everything that names the release (the
# program's texts, the metainfo, the manual page; the package takes the same
# from dpkg) is made from what this sets, so a new release is one new
# changelog entry. An entry's trailer names who made that upload, a sponsor
# or a security team as well as the project, so the address users write to
# is not read from it: it is the project's own (TAVROLO_CONTACT in the top
# CMakeLists.txt). release_history.pl holds the whole file to what a release
# record must be first; any fault stops the configure with the file and the
# line.
#
# Sets
#   TAVROLO_PACKAGE_NAME     the package the changelog is for, tavrolo
#   TAVROLO_PACKAGE_VERSION  the newest entry's version as it stands (1:1.02~rc1)
#   TAVROLO_VERSION          its upstream part, without epoch and revision
#                            (1.02~rc1): the program's, metainfo's and man page's
#   TAVROLO_PROJECT_VERSION  the numbers that begin that part (1.02), for project()
#   TAVROLO_RELEASE_DATE     the newest entry's day, YYYY-MM-DD, UTC
#   TAVROLO_RELEASES_XML     every entry, newest first, as AppStream <release>
#                            elements with their dates and changes
#   TAVROLO_CHANGELOG        the file read
#
# Also runs as a script, cmake -DTAVROLO_CHANGELOG=FILE -P release_record.cmake,
# and then prints what it sets, one NAME=VALUE a line. The source package's
# format is the tree's (debian/source/format: native, so no version has a
# Debian revision) unless -DTAVROLO_SOURCE_FORMAT="3.0 (quilt)" says another.

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT DEFINED TAVROLO_CHANGELOG)
        message(FATAL_ERROR "give the changelog: -DTAVROLO_CHANGELOG=FILE")
    endif()
else()
    set(TAVROLO_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
    cmake_path(NORMAL_PATH TAVROLO_CHANGELOG)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVROLO_CHANGELOG})
endif()
set(TAVROLO_PACKAGE_NAME tavrolo)

if(NOT DEFINED TAVROLO_SOURCE_FORMAT)
    set(format_file ${CMAKE_CURRENT_LIST_DIR}/../debian/source/format)
    file(STRINGS ${format_file} TAVROLO_SOURCE_FORMAT LIMIT_COUNT 1)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${format_file})
    endif()
endif()
set(native_option)
if(TAVROLO_SOURCE_FORMAT STREQUAL "3.0 (native)")
    set(native_option --native)
endif()

find_program(TAVROLO_PERL perl REQUIRED)
find_program(TAVROLO_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(
    COMMAND ${TAVROLO_PERL} ${CMAKE_CURRENT_LIST_DIR}/release_history.pl ${native_option}
        ${TAVROLO_CHANGELOG} ${TAVROLO_PACKAGE_NAME} debian/changelog
    RESULT_VARIABLE status OUTPUT_VARIABLE TAVROLO_RELEASES_XML ERROR_VARIABLE faults)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${faults}")
endif()
string(REGEX REPLACE "\n$" "" TAVROLO_RELEASES_XML "${TAVROLO_RELEASES_XML}")

# C.UTF-8: the changes are UTF-8 whatever the builder's locale.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
        ${TAVROLO_DPKG_PARSECHANGELOG} -l ${TAVROLO_CHANGELOG}
    RESULT_VARIABLE status OUTPUT_VARIABLE parsed ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "debian/changelog: dpkg-parsechangelog: ${complaints}")
endif()
foreach(field Version Timestamp)
    string(REGEX MATCH "(^|\n)${field}: ([^\n]*)" _ "${parsed}")
    set(newest_${field} "${CMAKE_MATCH_2}")
endforeach()
set(TAVROLO_PACKAGE_VERSION ${newest_Version})

# [EPOCH:]UPSTREAM[-REVISION]: the upstream part, and the numbers that begin
# it, which is all that CMake's project() takes.
string(REGEX REPLACE "^[0-9]+:" "" TAVROLO_VERSION ${TAVROLO_PACKAGE_VERSION})
string(REGEX REPLACE "-[^-]*$" "" TAVROLO_VERSION ${TAVROLO_VERSION})
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" TAVROLO_PROJECT_VERSION ${TAVROLO_VERSION})

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set, and only then
# leaves the clock alone.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${newest_Timestamp})
string(TIMESTAMP TAVROLO_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

if(CMAKE_SCRIPT_MODE_FILE)
    foreach(name PACKAGE_NAME PACKAGE_VERSION VERSION PROJECT_VERSION RELEASE_DATE)
        message(STATUS "TAVROLO_${name}=${TAVROLO_${name}}")
    endforeach()
    message(STATUS "TAVROLO_RELEASES_XML=\n${TAVROLO_RELEASES_XML}")
endif()
