# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one reading of SOURCE_DATE_EPOCH, which dates the files in the package
# and nothing else. Empty counts as unset, as the reproducible-builds
# convention has it; anything but a non-negative whole number of seconds is a
# mistake of the caller's and stops the build.

# Sets <out> to SOURCE_DATE_EPOCH, or to <fallback> where it is unset or empty.
function(tavrolo_file_epoch out fallback)
    set(value "$ENV{SOURCE_DATE_EPOCH}")
    if(value STREQUAL "")
        set(${out} ${fallback} PARENT_SCOPE)
    elseif(value MATCHES "^[0-9]+$")
        # Leading zeros would read as octal in math().
        string(REGEX REPLACE "^0+([0-9])" "\\1" value ${value})
        set(${out} ${value} PARENT_SCOPE)
    else()
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${value}': it must be a non-negative whole "
            "number of seconds since 1970-01-01 00:00 UTC, or empty or unset for the changelog's date")
    endif()
endfunction()
