#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds every folder of the program's sources to its INCLUDE_RULES file: the
# folders whose headers its files may include, one a line, and `<Qt>` for
# Qt's own headers. A line `PATTERN: FOLDER...` lets only the files whose
# names match the shell pattern include those folders as well. A folder may
# always include itself; every other header must be allowed.
#
# A quoted include names its header from the source root ("clock/tick.h"),
# or from its own folder when it has no slash ("ctimers.h"). An angle
# include starting with Q or q is Qt's; other angle includes are the
# standard library's and allowed everywhere.
#
# Prints every include that breaks a rule, by file, line and header, and
# exits 1 if there is any.
set -euo pipefail

if [[ $# -ne 1 || ! -d $1 ]]; then
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
fi
root=${1%/}
cd "$root"

mapfile -t sources < <(find . -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) \
    -printf '%P\n' | LC_ALL=C sort)

# The folder a path lies in, "." for the source root itself.
folder_of() {
    if [[ $1 == */* ]]; then
        echo "${1%/*}"
    else
        echo .
    fi
}

declare -A known=()
for file in "${sources[@]}"; do
    known[$(folder_of "$file")]=1
done

faults=0
fault() {
    echo "$root/$1" >&2
    faults=$((faults + 1))
}

# The folders that `file` may include, one a line, from its folder's rules.
allowed_for() {
    local file=$1 folder=$2 line pattern
    local -a names
    echo "$folder"
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        if [[ $line == *:* ]]; then
            pattern=${line%%:*}
            pattern=${pattern//[[:space:]]/}
            line=${line#*:}
            # shellcheck disable=SC2053 # the pattern is meant to match
            [[ ${file##*/} == $pattern ]] || continue
        fi
        read -ra names <<<"$line"
        [[ ${#names[@]} -eq 0 ]] || printf '%s\n' "${names[@]}"
    done <"$folder/INCLUDE_RULES"
}

for folder in "${!known[@]}"; do
    if [[ ! -f $folder/INCLUDE_RULES ]]; then
        fault "$folder: no INCLUDE_RULES says what its files may include"
    fi
done

for file in "${sources[@]}"; do
    folder=$(folder_of "$file")
    [[ -f $folder/INCLUDE_RULES ]] || continue
    mapfile -t allowed < <(allowed_for "$file" "$folder")
    while IFS=: read -r number text; do
        [[ $text =~ \#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*) ]] || continue
        header=${BASH_REMATCH[2]}
        if [[ ${BASH_REMATCH[1]} == '<' ]]; then
            [[ $header == [Qq]* ]] || continue
            target='<Qt>'
        elif [[ $header == */* ]]; then
            target=${header%/*}
            if [[ -z ${known[$target]:-} ]]; then
                fault "$file:$number: includes \"$header\", which is in no folder of the program"
                continue
            fi
        else
            target=$folder
        fi
        ok=
        for a in "${allowed[@]}"; do
            [[ $a == "$target" ]] && ok=1 && break
        done
        if [[ -z $ok ]]; then
            [[ ${BASH_REMATCH[1]} == '<' ]] && shown="<$header>" || shown="\"$header\""
            fault "$file:$number: includes $shown, but $folder/INCLUDE_RULES does not allow $target"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done

if [[ $faults -ne 0 ]]; then
    echo "$0: $faults include(s) against the layers' rules" >&2
    exit 1
fi
echo "every include in $root keeps to its folder's INCLUDE_RULES"
