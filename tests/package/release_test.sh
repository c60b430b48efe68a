#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds a package build (build_package.sh's folder: the .changes, the
# .buildinfo, the source package and the .deb files) to Debian's own
# checkers: lintian --pedantic must report nothing at all on the .changes,
# source and binary; appstreamcli must find no fault in the metainfo and
# mandoc none in the manual page; hardening-check's verdict is held line by
# line. The files' modes must be Debian's and the installed size the one
# dpkg counts from the files. Then checks that every copy of the release's
# version and date agrees with debian/changelog, read by dpkg's own parser,
# and every copy of the address users write to with the project's, CONTACT:
# the CMake project, the package's control fields and its changelog.gz, the
# metainfo (one release for each entry, newest first), the manual page, the
# packaged program, and the texts compiled into the program
# (tavrolo_identity prints them).
#
# Usage: release_test.sh SOURCE_DIR PACKAGE_DIR CMAKE_VERSION IDENTITY_PROGRAM CONTACT
# Needs no root.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/require_tools.sh
source "$(dirname "$0")/../support/require_tools.sh"

source_dir=$1
package_dir=$2
cmake_version=$3
identity_program=$4
contact=$5
readonly package=tavrolo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "--- $*"; }

require_tools dpkg-deb dpkg-parsechangelog lintian appstreamcli mandoc hardening-check strings

changelog=$source_dir/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
# The upstream version: without the epoch and the Debian revision.
upstream=${version#*:}
[ "$upstream" = "${upstream%-*}" ] || upstream=${upstream%-*}
numeric=$(grep -Eo '^[0-9]+(\.[0-9]+){0,3}' <<<"$upstream")
date=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%Y-%m-%d)
echo "changelog: version $version (upstream $upstream), released $date; the project's address $contact"
# The package's maintainer is debian/control's, whoever made the upload.
maintainer=$(sed -n 's/^Maintainer: //p' "$source_dir/debian/control")

architecture=$(dpkg --print-architecture)
file_version=${version#*:}
deb=$package_dir/${package}_${file_version}_$architecture.deb
changes=$package_dir/${package}_${file_version}_$architecture.changes
buildinfo=$package_dir/${package}_${file_version}_$architecture.buildinfo
for file in "$deb" "$changes" "$buildinfo"; do
    [ -f "$file" ] || fail "the package build made no $(basename "$file")"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"

step "lintian --pedantic on $(basename "$changes")"
# Every tag fails, down to pedantic ones; root's own notice is no tag.
status=0
lintian --pedantic --info --display-info --fail-on error,warning,info,pedantic "$changes" \
    >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" >"$work/tags" || true
cat "$work/tags"
if [ "$status" -ne 0 ] || [ -s "$work/tags" ]; then
    fail "lintian reports on $(basename "$changes") (status $status)"
fi
grep -q " $(basename "$deb")$" "$changes" || fail "$(basename "$changes") does not list $(basename "$deb")"

step "hardening-check"
# Debian 12's C library start files carry no IBT/SHSTK note, so no program
# of this release passes for control-flow integrity; its dpkg-buildflags
# gives no stack clash flag, and the checker finds no probe instructions
# (it finds none in a developer build, which sets the flag, either).
# Everything else must be "yes".
program=$work/root/usr/games/$package
status=0
hardening-check "$program" >"$work/hardening.log" || status=$?
cat "$work/hardening.log"
required=(
    " Position Independent Executable: yes"
    " Stack protected: yes"
    " Fortify Source functions: yes*"
    " Read-only relocations: yes"
    " Immediate binding: yes"
)
tolerated=(
    " Stack clash protection: yes| Stack clash protection: unknown, no -fstack-clash-protection instructions found"
    " Control flow integrity: yes| Control flow integrity: no, not found!"
)
[ "$(wc -l <"$work/hardening.log")" -eq $((1 + ${#required[@]} + ${#tolerated[@]})) ] ||
    fail "hardening-check printed other lines than the seven known"
line_number=1
for expected in "${required[@]}" "${tolerated[@]}"; do
    line_number=$((line_number + 1))
    line=$(sed -n "${line_number}p" "$work/hardening.log")
    matched=false
    IFS='|' read -r -a choices <<<"$expected"
    for choice in "${choices[@]}"; do
        # shellcheck disable=SC2053 # the "yes*" of fortify is a pattern
        [[ "$line" == $choice ]] && matched=true
    done
    $matched || fail "hardening-check line $line_number is '$line', not '${expected//|/' or '}'"
done
# The checker's status says whether every line is a plain yes.
if grep -qv ': yes' <(tail -n +2 "$work/hardening.log"); then
    [ "$status" -eq 1 ] || fail "hardening-check exits $status where a line is not yes"
else
    [ "$status" -eq 0 ] || fail "hardening-check exits $status with every line yes"
fi

step "modes and installed size"
# Directories 0755, files 0644 or 0755, whatever the builder's umask.
odd_modes=$(dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/')
[ -z "$odd_modes" ] || fail "entries with modes other than 0755 and 0644: $odd_modes"
# dpkg-gencontrol's count: each regular file or symbolic link its size in
# KiB, rounded up; every other entry 1, the package's DEBIAN directory too.
counted=$(find "$work/root" -printf '%y %s\n' |
    awk '$1 == "f" || $1 == "l" { kib += int(($2 + 1023) / 1024); next } { kib += 1 } END { print kib + 1 }')
installed_size=$(dpkg-deb --field "$deb" Installed-Size)
[ "$installed_size" = "$counted" ] || fail "Installed-Size is $installed_size, the files count $counted"
echo "Installed-Size $installed_size, as counted from the files"

step "appstreamcli"
metainfo=$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml')
[ -f "$metainfo" ] || fail "the package holds no metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" | tee "$work/appstream.log" ||
    fail "appstreamcli rejects $(basename "$metainfo")"
# Pedantic hints pass; a warning or error would have failed the validation.
grep -q '^[EW]: ' "$work/appstream.log" && fail "appstreamcli warns about $(basename "$metainfo")"

step "mandoc -Tlint"
manual=$(find "$work/root/usr/share/man" -name "$package.*.gz")
[ -f "$manual" ] || fail "the package holds no manual page"
zcat "$manual" >"$work/$package.6"
lint=$(mandoc -Tlint -W all "$work/$package.6" 2>&1) || true
[ -z "$lint" ] || fail "mandoc -Tlint: $lint"

step "one version, one date, one address"
failures=0
agree() {
    local what=$1 expected=$2 actual=$3
    if [ "$actual" = "$expected" ]; then
        echo "ok: $what: $actual"
    else
        echo "FAIL: $what is '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
}
agree "CMake project version" "$numeric" "$cmake_version"
agree "package version" "$version" "$(dpkg-deb --field "$deb" Version)"
agree "package maintainer" "$maintainer" "$(dpkg-deb --field "$deb" Maintainer)"
shipped_changelog=$work/root/usr/share/doc/$package/changelog.gz
if zcat "$shipped_changelog" | cmp -s - "$changelog"; then
    echo "ok: the package's changelog.gz is debian/changelog"
else
    echo "FAIL: $shipped_changelog is not debian/changelog"
    failures=$((failures + 1))
fi
# Every entry a release, newest first: "VERSION DATE CHANGES" a line.
dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
    awk -F': ' '/^Version: /{ v = $2 } /^Timestamp: /{ t = $2 } /^Changes:/{ n = 0; c = 1; next }
        c && /^ +\* /{ n++ } c && !/^ /{ c = 0 } /^$/{ if (v != "") print v, t, n; v = "" }
        END { if (v != "") print v, t, n }' |
    while read -r entry_version timestamp items; do
        entry_upstream=${entry_version#*:}
        [ "$entry_upstream" = "${entry_upstream%-*}" ] || entry_upstream=${entry_upstream%-*}
        echo "$entry_upstream $(date -u -d "@$timestamp" +%Y-%m-%d) $items"
    done >"$work/entries"
awk '/<release /{ match($0, /version="[^"]*"/); v = substr($0, RSTART + 9, RLENGTH - 10)
        match($0, /date="[^"]*"/); d = substr($0, RSTART + 6, RLENGTH - 7); n = 0 }
    /<li>/{ n++ } /<\/release>/{ print v, d, n }' "$metainfo" >"$work/releases"
agree "metainfo releases (version date changes), one per changelog entry, newest first" \
    "$(paste -sd, "$work/entries")" "$(paste -sd, "$work/releases")"
agree "metainfo contact" "$contact" "$(sed -n 's|.*<update_contact>\(.*\)</update_contact>.*|\1|p' "$metainfo")"
# .TH TAVROLO 6 "DATE" "Tavrolo VERSION" ...
heading=$(grep '^\.TH ' "$work/$package.6")
agree "manual page date" "$date" "$(cut -d'"' -f2 <<<"$heading")"
agree "manual page version" "Tavrolo $upstream" "$(cut -d'"' -f4 <<<"$heading")"
# The bug address, in a section of its own.
agree "manual page bug address" "$contact" \
    "$(sed -n '/^\.SH REPORTING BUGS/,/^\.SH [^R]/s/^\.MT //p' "$work/$package.6")"
# The program in the package carries its version as one string of its own.
program_strings=$(strings -a "$program")
if grep -qxF "$upstream" <<<"$program_strings"; then
    echo "ok: the packaged program holds the string $upstream"
else
    echo "FAIL: the packaged program holds no string $upstream"
    failures=$((failures + 1))
fi
identity=$("$identity_program")
agree "the program's version" "$upstream" "$(sed -n 's/^version=//p' <<<"$identity")"
agree "the program's contact address" "$contact" "$(sed -n 's/^contact=//p' <<<"$identity")"
agree "the window caption" "Tavrolo - $contact" "$(sed -n 's/^caption=//p' <<<"$identity")"

[ "$failures" -eq 0 ] || fail "$failures copies disagree with the changelog or the project's address"
echo "PASS: $(basename "$changes") passes lintian, appstreamcli and mandoc and names one release"
