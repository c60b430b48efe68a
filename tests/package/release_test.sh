#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a built tree as a Debian package and holds it to Debian's own
# checkers: lintian must find no error and no warning, appstreamcli no fault
# in the metainfo, hardening-check the stack protector, PIE, read-only
# relocations and immediate binding in the program. The files' modes must be Debian's and the
# installed size the one dpkg counts from the files. Then checks that every
# copy of the release's version, date and contact address agrees with the
# latest changelog entry, read by dpkg's own parser: the CMake project, the
# package's control fields and its changelog.gz, the metainfo, the manual
# page, the packaged program, and the texts compiled into the program
# (tavrolo_identity prints them).
#
# Usage: release_test.sh SOURCE_DIR BUILD_DIR CMAKE_VERSION IDENTITY_PROGRAM
# Needs no root. The release date is the changelog's whatever
# SOURCE_DATE_EPOCH says; that dates the files only.
set -euo pipefail

source_dir=$1
build_dir=$2
cmake_version=$3
identity_program=$4
readonly package=tavrolo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "--- $*"; }

for tool in cpack dpkg-deb dpkg-parsechangelog lintian appstreamcli hardening-check strings; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

changelog=$source_dir/packaging/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
# The upstream version: without the epoch and the Debian revision.
upstream=${version#*:}
[ "$upstream" = "${upstream%-*}" ] || upstream=${upstream%-*}
numeric=$(grep -Eo '^[0-9]+(\.[0-9]+){0,3}' <<<"$upstream")
maintainer=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
contact=$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$maintainer")
date=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%Y-%m-%d)
echo "changelog: version $version (upstream $upstream), $maintainer, released $date"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "building the package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack failed"
}
debs=("$work"/"$package"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single ${package}_*.deb"
deb=${debs[0]}
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"

step "lintian"
# Info and pedantic tags are shown and pass; an error or a warning fails.
status=0
lintian --info --display-info --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian rejects $(basename "$deb") (status $status)"

step "hardening-check"
program=$work/root/usr/games/$package
hardening-check "$program" | tee "$work/hardening.log" || true
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -qx " $feature: yes" "$work/hardening.log" || fail "hardening-check: no '$feature' in the program"
done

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

step "one version, one date, one address"
failures=0
agree() {
    local what=$1 expected=$2 actual=$3
    if [ "$actual" = "$expected" ]; then
        echo "ok: $what: $actual"
    else
        echo "FAIL: $what is '$actual', the changelog says '$expected'"
        failures=$((failures + 1))
    fi
}
agree "CMake project version" "$numeric" "$cmake_version"
agree "package version" "$version" "$(dpkg-deb --field "$deb" Version)"
agree "package maintainer" "$maintainer" "$(dpkg-deb --field "$deb" Maintainer)"
agree "package file name" "${package}_${version#*:}_$(dpkg-deb --field "$deb" Architecture).deb" \
    "$(basename "$deb")"
shipped_changelog=$work/root/usr/share/doc/$package/changelog.gz
if zcat "$shipped_changelog" | cmp -s - "$changelog"; then
    echo "ok: the package's changelog.gz is packaging/changelog"
else
    echo "FAIL: $shipped_changelog is not packaging/changelog"
    failures=$((failures + 1))
fi
release=$(grep -o '<release [^>]*>' "$metainfo")
agree "metainfo release version" "$upstream" "$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")"
agree "metainfo release date" "$date" "$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")"
agree "metainfo contact" "$contact" "$(sed -n 's|.*<update_contact>\(.*\)</update_contact>.*|\1|p' "$metainfo")"
manual=$(find "$work/root/usr/share/man" -name "$package.*.gz")
[ -f "$manual" ] || fail "the package holds no manual page"
# .TH TAVROLO 6 "DATE" "Tavrolo VERSION" ...
heading=$(zcat "$manual" | grep '^\.TH ')
agree "manual page date" "$date" "$(cut -d'"' -f2 <<<"$heading")"
agree "manual page version" "Tavrolo $upstream" "$(cut -d'"' -f4 <<<"$heading")"
changes=$(dpkg-parsechangelog -l "$changelog" -S Changes | grep -c '^ *\* ')
agree "metainfo release notes, one per change" "$changes" \
    "$(sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -c '<li>')"
# The bug address, in a section of its own.
agree "manual page bug address" "$contact" \
    "$(zcat "$manual" | sed -n '/^\.SH REPORTING BUGS/,/^\.SH [^R]/s/^\.MT //p')"
# The program in the package carries its version as one string of its own.
program_strings=$(strings -a "$work/root/usr/games/$package")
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

[ "$failures" -eq 0 ] || fail "$failures copies disagree with the changelog"
echo "PASS: $(basename "$deb") passes lintian and appstreamcli and names one release"
