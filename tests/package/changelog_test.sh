#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the release record (packaging/release_record.cmake, which holds the
# whole of debian/changelog to packaging/release_history.pl) one changelog
# after another and checks what it makes of each: a fault in any entry must
# stop it with a message that names debian/changelog, the line at fault and
# what is wrong; a well-formed record must give the newest entry's version as
# it stands and one metainfo release for each entry, newest first. Last, a
# configure of the project itself must stop on a broken changelog, and an
# upload by someone else than the project must leave the address users
# write to as the project's, CONTACT.
#
# Usage: changelog_test.sh SOURCE_DIR CONTACT
set -euo pipefail

source_dir=$1
contact=$2
record=$source_dir/packaging/release_record.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
changelog=$work/changelog
failures=0

# One entry: entry VERSION [DISTRIBUTION [DATE [MAINTAINER [CHANGE]]]],
# with a blank line after it, as dch writes it.
entry() {
    local version=$1 distribution=${2:-unstable} date=${3:-"Tue, 22 Dec 2026 12:00:00 +0000"}
    local maintainer=${4:-"The Tavrolo developers <tavrolo@example.org>"} change=${5:-"  * Release $1."}
    printf 'tavrolo (%s) %s; urgency=medium\n\n%s\n\n -- %s  %s\n\n' \
        "$version" "$distribution" "$change" "$maintainer" "$date"
}
# The release below every newer entry of the cases.
first=$(entry 1.01 unstable "Tue, 22 Dec 2026 12:00:00 +0000")
later="Wed, 23 Dec 2026 12:00:00 +0000"
# Line numbers in a two-entry file: the top entry's heading is line 1, its
# change line 3, its trailer line 5; the entry below begins at line 7, its
# trailer at line 11.

# The package is native, as the tree's debian/source/format says, unless
# source_format names another format.
read_record() {
    cmake -DTAVROLO_CHANGELOG="$changelog" ${source_format:+"-DTAVROLO_SOURCE_FORMAT=$source_format"} \
        -P "$record" >"$work/out" 2>&1
}
failed() {
    echo "FAIL: $1"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
}

# The broken changelogs: NAME, LINE, a text the message must hold, and the
# file, one row each. Bytes that a shell variable cannot hold as such (CR,
# Latin-1) are written with printf escapes and expanded as the file is made.
latin1_name='Ren\351 Tavrolo <tavrolo@example.org>'
cases=(
    # Faults the release record added to dpkg's parser.
    "downgrade: 1.00 above 1.01|1|version 1.00 is not newer than 1.01|$(entry 1.00 unstable "$later")

$first"
    "new entry appended at the bottom|1|version 1.01 is not newer than 1.02|$first

$(entry 1.02 unstable "$later")"
    "duplicate entry|1|version 1.01 is not newer than 1.01|$first

$first"
    "newer entry dated before the one below|5|dated before the entry below it (line 11)|$(entry 1.02 unstable "Mon, 21 Dec 2026 12:00:00 +0000")

$first"
    "Latin-1 byte in a change line|3|is not UTF-8|$(entry 1.02 unstable "$later" "" "  * Caf\351 mode.")

$first"
    "Latin-1 byte in the maintainer's name|5|is not UTF-8|$(entry 1.02 unstable "$later" "$latin1_name")

$first"
    "CRLF line ends|1|ends in CR LF|$(entry 1.02 unstable "$later" | sed 's/$/\\r/')

$first"
    "byte-order mark|1|byte-order mark|\357\273\277$(entry 1.02 unstable "$later")

$first"
    "UNRELEASED, as dch writes it|1|is UNRELEASED, as dch leaves an entry being written; release it with 'dch --release'|$(entry 1.02 UNRELEASED "$later")

$first"
    "mistyped distribution|1|'bookwurm' is not one of Debian's suite names|$(entry 1.02 bookwurm "$later")

$first"
    "broken entry below the newest|11|badly formatted trailer line|$(entry 1.02 unstable "$later")

$(entry 1.01 unstable "Tue, 22 Dec 2026 12:00:00 +0000" "The Tavrolo developers tavrolo@example.org")"
    "fault in the oldest of three entries|17|is a Tue, not a Mon|$(entry 1.03 unstable "Thu, 24 Dec 2026 12:00:00 +0000")

$(entry 1.02 unstable "$later")

$(entry 1.01 unstable "Mon, 22 Dec 2026 12:00:00 +0000")"
    "wrong package name|1|the entry is for the package 'clock', not 'tavrolo'|$(entry 1.02 unstable "$later" | sed 's/^tavrolo /clock /')

$first"
    "capitalised package name|1|the entry is for the package 'Tavrolo', not 'tavrolo'|$(entry 1.02 unstable "$later" | sed 's/^tavrolo /Tavrolo /')

$first"
    "first change line without its bullet|3|first change line must begin with '|$(entry 1.02 unstable "$later" "" "  Release 1.02.")

$first"
    "address without a domain|5|has no address as <name@domain>|$(entry 1.02 unstable "$later" "The Tavrolo developers <tavrolo>")

$first"
    "wrong week day|5|23 Dec 2026 is a Wed, not a Tue|$(entry 1.02 unstable "Tue, 23 Dec 2026 12:00:00 +0000")

$first"
    "29 February of a common year|5|29 Feb 2027 12:00:00 is no time of a day that exists|$(entry 1.02 unstable "Mon, 29 Feb 2027 12:00:00 +0000")

$first"
    "time 25:00|5|cannot parse non-conformant date '23 Dec 2026 25:00:00 +0000'|$(entry 1.02 unstable "Wed, 23 Dec 2026 25:00:00 +0000")

$first"
    "zone +1500|5|'+1500' is no time zone|$(entry 1.02 unstable "Wed, 23 Dec 2026 12:00:00 +1500")

$first"
    "zone +0060|5|'+0060' is no time zone|$(entry 1.02 unstable "Wed, 23 Dec 2026 12:00:00 +0060")

$first"
    "date to come, which SOURCE_DATE_EPOCH cannot be|5|later than the moment of this build|$(entry 1.02 unstable "Thu, 01 Jan 2099 12:00:00 +0000")

$first"
    "urgency outside Policy's list|1|'urgency=whenever' is none of Policy's urgencies|$(entry 1.02 unstable "$later" | sed 's/urgency=medium/urgency=whenever/')

$first"
    "heading without an urgency among its fields|1|the heading gives no urgency|$(entry 1.02 unstable "$later" | sed 's/urgency=medium/binary-only=yes/')

$first"
    "two distributions|1|is for more than one distribution ('unstable experimental')|$(entry 1.02 "unstable experimental" "$later")

$first"
    "Debian revision in this native package|1|version 1.02-1 has a Debian revision (-1)|$(entry 1.02-1 unstable "$later")

$first"
    "Debian revision in an entry below|7|version 1.01-1 has a Debian revision (-1)|$(entry 1.02 unstable "$later")

$(entry 1.01-1 unstable "Tue, 22 Dec 2026 12:00:00 +0000")"
    "empty change item|3|the change item '*' says nothing|$(entry 1.02 unstable "$later" "" "  *")

$first"
    "empty change item after a change|4|the change item '*' says nothing|$(entry 1.02 unstable "$later" "" "  * A change.
  *  ")

$first"
    "control character in a change line|3|the line holds the control character U+0001|$(entry 1.02 unstable "$later" "" "  * Caf\001 mode.")

$first"
    "tab in a change line|4|the line holds the control character U+0009 (a tab|$(entry 1.02 unstable "$later" "" "  * A change
\tgoing on.")

$first"
    "escape in the maintainer's name|5|the line holds the control character U+001B|$(entry 1.02 unstable "$later" "Ren\033 Tavrolo <tavrolo@example.org>")

$first"
    "C1 control (U+0085) in the heading|1|the line holds the control character U+0085|$(entry 1.02 unstable "$later" | sed 's/urgency=medium/urgency=medium\\302\\205/')

$first"
    "date without the week day|5|is not a date as 'Tue, 22 Dec 2026 12:00:00 +0000'|$(entry 1.02 unstable "23 Dec 2026 12:00:00 +0000")

$first"
    # Faults dpkg's parser finds, made errors.
    "indented heading|1|found change data where expected first heading|  $(entry 1.02 unstable "$later")

$first"
    "heading without urgency|1|dpkg reads no entry from this line to the end of the file|$(entry 1.02 unstable "$later" | sed 's/; urgency=medium//')

$first"
    "version not Debian's|1|version 'v1.02' is invalid|$(entry v1.02 unstable "$later")

$first"
    "one space before the date|5|badly formatted trailer line|$(entry 1.02 unstable "$later" | sed 's/>  Wed/> Wed/')

$first"
    "month name|5|invalid abbreviated month name 'Dez'|$(entry 1.02 unstable "Wed, 23 Dez 2026 12:00:00 +0000")

$first"
    "change line not indented|3|badly formatted heading line|$(entry 1.02 unstable "$later" "" "* Release 1.02.")

$first"
    "missing trailer|5|found start of entry where expected more change data or trailer|$(entry 1.02 unstable "$later" | head -n 4)

$first"
    "missing trailer at the end|3|found end of file where expected more change data or trailer|$(entry 1.02 unstable "$later" | head -n 4)"
    "empty revision|1|version '1.02-' is invalid|$(entry 1.02- unstable "$later")

$first"
    "heading without urgency below the newest|7|dpkg reads no entry from this line to the end of the file|$(entry 1.02 unstable "$later")

$(entry 1.01 unstable "Tue, 22 Dec 2026 12:00:00 +0000" | sed 's/; urgency=medium//')"
    "the first of two headings without urgency|7|dpkg reads no entry from this line|$(entry 1.02 unstable "$later")

$(entry 1.01 unstable "$later" | sed 's/; urgency=medium//')

$(entry 1.01 unstable "$later" | sed 's/; urgency=medium//')"
    "no entry at all|1|the file holds no entry|"
)

echo "--- broken changelogs"
for row in "${cases[@]}"; do
    IFS='|' read -r name line text _ <<<"$row"
    body=${row#*|*|*|}
    # shellcheck disable=SC2059 # the body's escapes are meant
    printf "${body//%/%%}" >"$changelog"
    [ -z "$body" ] || printf '\n' >>"$changelog"
    if read_record; then
        failed "$name: the record took it"
    elif ! grep -qF "debian/changelog:$line: " "$work/out" ||
        ! tr -s ' \n' ' ' <"$work/out" | grep -qF "$text"; then
        failed "$name: the message names no 'debian/changelog:$line:' with '$text'"
    else
        echo "ok: $name: $(grep -m1 -o "debian/changelog:$line: .*" "$work/out")"
    fi
done

# read_as NAME "NAME=VALUE..." RELEASES CHANGELOG: the record must set each
# as given, and list the releases ("VERSION DATE" each, newest first).
read_as() {
    local name=$1 expected=$2 releases=$3 pair
    printf '%s\n' "$4" >"$changelog"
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
    listed=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)">.*/\1 \2/p' "$work/out" | paste -sd,)
    if [ "$listed" != "$releases" ]; then
        failed "$name: the metainfo lists '$listed', not '$releases'"
        return
    fi
    echo "ok: $name: $expected; releases $releases"
}

echo "--- well-formed changelogs"
read_as "release candidate" "PACKAGE_VERSION=1.02~rc1 VERSION=1.02~rc1 PROJECT_VERSION=1.02" \
    "1.02~rc1 2026-12-23,1.01 2026-12-22" "$(entry 1.02~rc1 unstable "$later")
$first"
read_as "epoch and snapshot" \
    "PACKAGE_VERSION=1:1.02+git20261223 VERSION=1.02+git20261223 PROJECT_VERSION=1.02" \
    "1.02+git20261223 2026-12-23,1.01 2026-12-22" "$(entry 1:1.02+git20261223 unstable "$later")
$first"
# Were the package not native, a version could carry a Debian revision.
source_format="3.0 (quilt)" read_as "epoch, snapshot and revision, not native" \
    "PACKAGE_VERSION=1:1.02+git20261223-1 VERSION=1.02+git20261223 PROJECT_VERSION=1.02" \
    "1.02+git20261223 2026-12-23,1.01 2026-12-22" "$(entry 1:1.02+git20261223-1 unstable "$later")
$first"
source_format="3.0 (quilt)" read_as "hyphen in the upstream part, not native" \
    "PACKAGE_VERSION=2.0-beta-3 VERSION=2.0-beta PROJECT_VERSION=2.0" \
    "2.0-beta 2026-12-23,1.01 2026-12-22" "$(entry 2.0-beta-3 unstable "$later")

$first"
read_as "suites, code names and their archives" "PACKAGE_VERSION=1.04 RELEASE_DATE=2026-12-25" \
    "1.04 2026-12-25,1.03 2026-12-24,1.02 2026-12-23,1.01 2026-12-22" \
    "$(entry 1.04 bookworm-backports "Fri, 25 Dec 2026 12:00:00 +0000")
$(entry 1.03 stable "Thu, 24 Dec 2026 12:00:00 +0000")
$(entry 1.02 trixie "$later")
$first"
# Policy's urgencies in any case, with a commentary after the word.
read_as "urgencies as Policy writes them" "PACKAGE_VERSION=1.03" \
    "1.03 2026-12-24,1.02 2026-12-23,1.01 2026-12-22" \
    "$(entry 1.03 unstable "Thu, 24 Dec 2026 12:00:00 +0000" | sed 's/urgency=medium/urgency=HIGH (the flag fell late)/')
$(entry 1.02 unstable "$later" | sed 's/urgency=medium/urgency=low/')
$(entry 1.01 unstable "Tue, 22 Dec 2026 12:00:00 +0000" | sed 's/urgency=medium/urgency=emergency/')"
# The release date is the day in UTC, whatever the entry's own zone.
read_as "a date east of Greenwich" "RELEASE_DATE=2026-12-23" "1.02 2026-12-23,1.01 2026-12-22" \
    "$(entry 1.02 unstable "Thu, 24 Dec 2026 01:00:00 +1400")
$first"
read_as "one entry" "PACKAGE_VERSION=1.01 RELEASE_DATE=2026-12-22" \
    "1.01 2026-12-22" "$first"

# SOURCE_DATE_EPOCH dates files; the release date stays the changelog's.
SOURCE_DATE_EPOCH=0 read_as "SOURCE_DATE_EPOCH=0 in the environment" "RELEASE_DATE=2026-12-22" \
    "1.01 2026-12-22" "$first"

echo "--- the changes as metainfo items"
printf '%s\n' "$(entry 1.02 unstable "$later" "" "  * Keys <Shift> & mouse: \"both\" hand over;
    a second line of the same change.
  * Another change.")
$first" >"$changelog"
if ! read_record; then
    failed "changes with markup: the record stopped"
elif ! grep -qxF '          <li>Keys &lt;Shift&gt; &amp; mouse: &quot;both&quot; hand over; a second line of the same change.</li>' "$work/out" ||
    [ "$(grep -c '<li>' "$work/out")" -ne 3 ]; then
    failed "changes with markup: not one escaped <li> item per change"
else
    echo "ok: changes with markup: one escaped <li> item per change, continuation lines joined"
fi

echo "--- what may stand around the entries"
# A team's changelog names each member above his changes, and an editor's
# settings may close the file; neither is a change or an entry.
printf '%s\n' "$(entry 1.02 unstable "$later" "" "  [ Ana Example ]
  * A change of Ana's.")

$first

Local variables:
mode: debian-changelog
End:" >"$changelog"
if ! read_record; then
    failed "team names and editor settings: the record stopped"
elif [ "$(grep -c '<li>' "$work/out")" -ne 2 ] || grep -q 'Ana Example' "$work/out"; then
    failed "team names and editor settings: not one <li> item per change, and no name"
else
    echo "ok: team names and editor settings: one <li> item per change, no name among them"
fi

echo "--- a configure of the project"
# The project reads the changelog from its own debian/, so a copy of the
# tree gets the one of the case: copy_tree FOLDER CHANGELOG.
copy_tree() {
    mkdir -p "$1/debian/source"
    cp -r "$source_dir/CMakeLists.txt" "$source_dir/packaging" "$source_dir/src" "$source_dir/data" "$1/"
    cp "$source_dir/debian/source/format" "$1/debian/source/"
    printf '%s\n' "$2" >"$1/debian/changelog"
}
copy_tree "$work/tree" "$(entry 1.02 UNRELEASED "$later")
$first"
if cmake -S "$work/tree" -B "$work/build" -DTAVROLO_WITH_QT=OFF -DBUILD_TESTING=OFF >"$work/out" 2>&1; then
    failed "configure: it took an UNRELEASED entry"
elif ! grep -qF "debian/changelog:1: the entry is UNRELEASED" "$work/out"; then
    failed "configure: stopped without naming debian/changelog:1"
else
    echo "ok: configure: stops at debian/changelog:1"
fi

# A sponsor's upload: the newest trailer names the sponsor, who is no
# address for the clock's users. The program's texts, the metainfo and the
# manual page, as the configure writes them, give the project's.
sponsor="Sam Sponsor <sam@example.net>"
copy_tree "$work/sponsored" "$(entry 1.02 unstable "$later" "$sponsor")
$first"
if ! cmake -S "$work/sponsored" -B "$work/sponsored-build" -DBUILD_TESTING=OFF -DTAVROLO_BENCH=OFF \
    >"$work/out" 2>&1; then
    failed "upload by a sponsor: the configure stopped"
else
    written=("$work/sponsored-build/src/generated/window/release.h"
        "$work/sponsored-build/packaging/"*.metainfo.xml "$work/sponsored-build/packaging/tavrolo.6")
    for file in "${written[@]}"; do
        name=${file#"$work/sponsored-build/"}
        if ! [ -f "$file" ]; then
            failed "upload by a sponsor: the configure wrote no $name"
        elif grep -q "sam@example.net" "$file" || ! grep -qF "$contact" "$file"; then
            failed "upload by a sponsor: $name names $(grep -Eo '[[:alnum:]._%+-]+@[[:alnum:].-]+' "$file" | sort -u | paste -sd' '), not $contact alone"
        else
            echo "ok: upload by a sponsor: $name gives $contact"
        fi
    done
fi

[ "$failures" -eq 0 ] || {
    echo "FAIL: $failures of the cases"
    exit 1
}
echo "PASS: every broken changelog stopped at its line, every good one read as it stands," \
    "and a sponsor's upload leaves the project's address"
