#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the release record (packaging/release_record.cmake) one changelog
# after another and checks what it makes of each: a malformed latest entry
# must stop it with a message that names packaging/changelog and the line at
# fault; a Debian version with an epoch, a tilde, a plus or a revision must
# be taken as it stands; SOURCE_DATE_EPOCH dates the files and nothing else.
# Last, a configure of the project itself must stop on a broken changelog.
#
# Usage: changelog_test.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
record=$source_dir/packaging/release_record.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/packaging"
changelog=$work/packaging/changelog
failures=0

trailer=' -- The Tavrolo developers <tavrolo@example.org>  Tue, 22 Dec 2026 12:00:00 +0000'
older_entry="tavrolo (1.01) unstable; urgency=medium

  * First release.

$trailer"
# The latest entry, with the given heading and trailer, above the older one.
entry() { printf '%s\n\n  * Next release.\n\n%s\n\n%s\n' "$1" "$2" "$older_entry"; }
heading() { echo "tavrolo ($1) unstable; urgency=medium"; }
dated() { echo " -- The Tavrolo developers <tavrolo@example.org>  $1"; }

read_record() {
    cmake -DTAVROLO_CHANGELOG="$changelog" -P "$record" >"$work/out" 2>&1
}
failed() {
    echo "FAIL: $1"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
}

# rejected NAME LINE TEXT CHANGELOG: the record must stop, naming the line.
rejected() {
    local name=$1 line=$2 text=$3
    printf '%s' "$4" >"$changelog"
    if read_record; then
        failed "$name: the record took it"
    elif ! tr -s ' \n' ' ' <"$work/out" | grep -qF "packaging/changelog:$line: " ||
        ! tr -s ' \n' ' ' <"$work/out" | grep -qF "$text"; then
        failed "$name: the message names no 'packaging/changelog:$line:' with '$text'"
    else
        echo "ok: $name: stops at packaging/changelog:$line"
    fi
}

# read_as NAME "NAME=VALUE..." CHANGELOG: the record must set each as given.
read_as() {
    local name=$1 expected=$2 pair
    printf '%s' "$3" >"$changelog"
    if ! read_record; then
        failed "$name: the record stopped"
        return
    fi
    for pair in $expected; do
        if ! grep -qxF -- "-- TAVROLO_$pair" "$work/out"; then
            failed "$name: TAVROLO_$pair not set"
            return
        fi
    done
    echo "ok: $name: $expected"
}

echo "--- malformed latest entries"
rejected "missing trailer" 5 "the entry of line 1 has no trailer" \
    "$(heading 1.02)

  * Next release.

$older_entry"
rejected "missing trailer at the end" 3 "the entry of line 1 ends without its trailer" \
    "$(heading 1.02)

  * Next release."
rejected "wrong package name" 1 "the entry is for the package 'clock', not 'tavrolo'" \
    "$(entry "clock (1.02) unstable; urgency=medium" "$trailer")"
rejected "capitalised heading" 1 "the entry is for the package 'Tavrolo', not 'tavrolo'" \
    "$(entry "Tavrolo (1.02) unstable; urgency=medium" "$trailer")"
rejected "indented heading" 1 "the entry heading is indented" \
    "$(entry "  $(heading 1.02)" "$trailer")"
rejected "heading without urgency" 1 "is no entry heading" \
    "$(entry "tavrolo (1.02) unstable" "$trailer")"
rejected "version not Debian's" 1 "'v1.02' is not a Debian version" \
    "$(entry "$(heading v1.02)" "$trailer")"
rejected "empty revision" 1 "'1.02-' has an empty Debian revision" \
    "$(entry "$(heading 1.02-)" "$trailer")"
rejected "day 45" 5 "Dec 2026 has no day 45" \
    "$(entry "$(heading 1.02)" "$(dated "Tue, 45 Dec 2026 12:00:00 +0000")")"
rejected "29 February of a common year" 5 "Feb 2027 has no day 29" \
    "$(entry "$(heading 1.02)" "$(dated "Mon, 29 Feb 2027 12:00:00 +0000")")"
rejected "time 99:99:99" 5 "'99:99:99' is no time of day" \
    "$(entry "$(heading 1.02)" "$(dated "Wed, 23 Dec 2026 99:99:99 +0000")")"
rejected "zone +2500" 5 "'+2500' is no time zone" \
    "$(entry "$(heading 1.02)" "$(dated "Wed, 23 Dec 2026 12:00:00 +2500")")"
rejected "wrong week day" 5 "23 Dec 2026 is a Wed, not a Tue" \
    "$(entry "$(heading 1.02)" "$(dated "Tue, 23 Dec 2026 12:00:00 +0000")")"
rejected "month name" 5 "'Dez' is no month" \
    "$(entry "$(heading 1.02)" "$(dated "Wed, 23 Dez 2026 12:00:00 +0000")")"
rejected "one space before the date" 5 "the trailer is not" \
    "$(entry "$(heading 1.02)" " -- The Tavrolo developers <tavrolo@example.org> Wed, 23 Dec 2026 12:00:00 +0000")"
rejected "no address" 5 "the trailer is not" \
    "$(entry "$(heading 1.02)" " -- The Tavrolo developers  Wed, 23 Dec 2026 12:00:00 +0000")"
rejected "no entry at all" 1 "no entry" ""

echo "--- versions as they stand"
read_as "release candidate" \
    "PACKAGE_VERSION=1.02~rc1 VERSION=1.02~rc1 PROJECT_VERSION=1.02" \
    "$(entry "$(heading 1.02~rc1)" "$(dated "Wed, 23 Dec 2026 12:00:00 +0000")")"
read_as "epoch, snapshot and revision" \
    "PACKAGE_VERSION=1:1.02+git20261223-1 VERSION=1.02+git20261223 PROJECT_VERSION=1.02" \
    "$(entry "$(heading 1:1.02+git20261223-1)" "$(dated "Wed, 23 Dec 2026 12:00:00 +0000")")"
read_as "hyphen in the upstream part" \
    "PACKAGE_VERSION=2.0-beta-3 VERSION=2.0-beta PROJECT_VERSION=2.0" \
    "$(entry "$(heading 2.0-beta-3)" "$(dated "Wed, 23 Dec 2026 12:00:00 +0000")")"
read_as "date in a zone east of UTC, the day before in UTC" \
    "RELEASE_EPOCH=1798034400 RELEASE_DATE=2026-12-23 CONTACT=tavrolo@example.org" \
    "$(entry "$(heading 1.02)" "$(dated "Thu, 24 Dec 2026 01:30:00 +1130")")"

echo "--- SOURCE_DATE_EPOCH dates the files only"
printf '%s\n' "$older_entry" >"$changelog"
release_epoch=1797940800
check_epoch() {
    local name=$1 value=$2 expected=$3
    if [ "$expected" = rejected ]; then
        if SOURCE_DATE_EPOCH=$value read_record; then
            failed "$name: SOURCE_DATE_EPOCH='$value' taken"
        elif ! grep -q "SOURCE_DATE_EPOCH is '$value'" "$work/out"; then
            failed "$name: the message does not name SOURCE_DATE_EPOCH='$value'"
        else
            echo "ok: $name: SOURCE_DATE_EPOCH='$value' stops the configure"
        fi
        return
    fi
    if ! SOURCE_DATE_EPOCH=$value read_record; then
        failed "$name: SOURCE_DATE_EPOCH='$value' stopped the record"
    elif ! grep -qxF -- "-- TAVROLO_FILE_EPOCH=$expected" "$work/out" ||
        ! grep -qxF -- "-- TAVROLO_RELEASE_EPOCH=$release_epoch" "$work/out" ||
        ! grep -qxF -- "-- TAVROLO_RELEASE_DATE=2026-12-22" "$work/out"; then
        failed "$name: SOURCE_DATE_EPOCH='$value' does not give files $expected, release 2026-12-22"
    else
        echo "ok: $name: files dated $expected, release still 2026-12-22"
    fi
}
check_epoch "empty" "" $release_epoch
check_epoch "set" 1800000000 1800000000
check_epoch "zero" 0 0
check_epoch "leading zeros" 0017 17
check_epoch "negative" -5 rejected
check_epoch "not a number" 1e9 rejected
check_epoch "a date" 2026-12-22 rejected
if (
    unset SOURCE_DATE_EPOCH
    read_record && grep -qxF -- "-- TAVROLO_FILE_EPOCH=$release_epoch" "$work/out"
); then
    echo "ok: unset: files dated $release_epoch"
else
    failed "unset: files not dated $release_epoch"
fi

echo "--- a configure of the project stops"
cp "$source_dir/CMakeLists.txt" "$work/"
cp "$source_dir/packaging/release_record.cmake" "$source_dir/packaging/source_date_epoch.cmake" \
    "$work/packaging/"
printf '%s\n\n  * Next release.\n\n%s\n' "$(heading 1.02)" "$older_entry" >"$changelog"
if cmake -S "$work" -B "$work/build" >"$work/out" 2>&1; then
    failed "configure: a changelog without its trailer was taken"
elif ! tr -s ' \n' ' ' <"$work/out" | grep -qF "packaging/changelog:5: the entry of line 1 has no trailer"; then
    failed "configure: stopped without naming packaging/changelog:5"
else
    echo "ok: configure: stops at packaging/changelog:5"
fi

[ "$failures" -eq 0 ] || {
    echo "FAIL: $failures changelogs read wrongly"
    exit 1
}
echo "PASS: the release record reads every changelog as it should"
