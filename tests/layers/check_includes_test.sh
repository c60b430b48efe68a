#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_includes.sh on small trees of the program's shape, each with one
# include added: the upward ones, Qt in a model folder and a file the rules
# do not name must fail and be named; those the rules allow must pass. The
# Qt backing and the program's place on the desktop stand side by side:
# neither includes the other.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree with the program's folders and rules, where every include keeps to
# them.
make_tree() {
    local tree=$1
    mkdir -p "$tree"/{toolkit/qt,window,clock,readouts,desktop}
    printf '#include <string>\n' >"$tree/toolkit/control.cpp"
    printf '#include "toolkit/control.h"\n\n#include <vector>\n' >"$tree/toolkit/control.h"
    printf '#include "toolkit/control.h"\n#include <QWidget>\n' >"$tree/toolkit/qt/widget.cpp"
    printf '#include "toolkit/control.h"\n' >"$tree/window/design.cpp"
    printf '#include "window/design.h"\n' >"$tree/clock/tick.cpp"
    printf '#include "window/design.h"\n' >"$tree/readouts/dials.cpp"
    printf '#include "clock/tick.h"\n#include "readouts/dials.h"\n' >"$tree/ctimers.cpp"
    printf '#include <QString>\n' >"$tree/desktop/display.cpp"
    printf '#include "ctimers.h"\n#include "toolkit/qt/widget.h"\n#include <QApplication>\n' \
        >"$tree/main.cpp"
    printf '# none\n' >"$tree/toolkit/INCLUDE_RULES"
    printf 'toolkit\n<Qt>\n' >"$tree/toolkit/qt/INCLUDE_RULES"
    printf 'toolkit\n' >"$tree/window/INCLUDE_RULES"
    printf 'toolkit\nwindow\n' >"$tree/clock/INCLUDE_RULES"
    printf 'toolkit\nwindow  # the dials\n' >"$tree/readouts/INCLUDE_RULES"
    printf '<Qt>\n' >"$tree/desktop/INCLUDE_RULES"
    printf 'toolkit\nwindow\nclock\nreadouts\nmain.cpp: toolkit/qt desktop <Qt>\n' >"$tree/INCLUDE_RULES"
}

failures=0
case_number=0
# file to add the line to | the line | the message expected, or "pass"
while IFS='|' read -r file line expected; do
    case_number=$((case_number + 1))
    tree=$work/$case_number
    make_tree "$tree"
    if [[ $line == rm ]]; then
        rm "$tree/$file"
    else
        # A blank line first, so that the line number counts blank lines.
        printf '\n%s\n' "$line" >>"$tree/$file"
    fi
    status=0
    output=$("$here/check_includes.sh" "$tree" 2>&1) || status=$?
    if [[ $expected == pass ]]; then
        [[ $status -eq 0 ]] && continue
        echo "FAIL: $file with $line: refused, expected to pass:"
    elif [[ $status -eq 1 && $output == *"$tree/$expected"* ]]; then
        continue
    else
        echo "FAIL: $file with $line: status $status, expected 1 and $tree/$expected in:"
    fi
    while IFS= read -r out; do echo "    $out"; done <<<"$output"
    failures=$((failures + 1))
done <<'CASES'
toolkit/control.cpp|#include "clock/two_digits.h"|toolkit/control.cpp:3: includes "clock/two_digits.h", but toolkit/INCLUDE_RULES does not allow clock
toolkit/control.h|#include "window/design.h"|toolkit/control.h:5: includes "window/design.h", but toolkit/INCLUDE_RULES does not allow window
readouts/dials.cpp|#include "clock/window_variables.h"|readouts/dials.cpp:3: includes "clock/window_variables.h", but readouts/INCLUDE_RULES does not allow clock
window/design.cpp|  #  include "readouts/dials.h"|window/design.cpp:3: includes "readouts/dials.h", but window/INCLUDE_RULES does not allow readouts
toolkit/control.cpp|#include "toolkit/qt/widget.h"|toolkit/control.cpp:3: includes "toolkit/qt/widget.h", but toolkit/INCLUDE_RULES does not allow toolkit/qt
toolkit/qt/widget.cpp|#include "window/design.h"|toolkit/qt/widget.cpp:4: includes "window/design.h", but toolkit/qt/INCLUDE_RULES does not allow window
clock/tick.cpp|#include <QString>|clock/tick.cpp:3: includes <QString>, but clock/INCLUDE_RULES does not allow <Qt>
toolkit/control.cpp|#include <qdrawutil.h>|toolkit/control.cpp:3: includes <qdrawutil.h>, but toolkit/INCLUDE_RULES does not allow <Qt>
ctimers.cpp|#include "toolkit/qt/widget.h"|ctimers.cpp:4: includes "toolkit/qt/widget.h", but ./INCLUDE_RULES does not allow toolkit/qt
ctimers.cpp|#include <QTimer>|ctimers.cpp:4: includes <QTimer>, but ./INCLUDE_RULES does not allow <Qt>
toolkit/qt/widget.cpp|#include "desktop/session_presence.h"|toolkit/qt/widget.cpp:4: includes "desktop/session_presence.h", but toolkit/qt/INCLUDE_RULES does not allow desktop
desktop/display.cpp|#include "toolkit/qt/widget.h"|desktop/display.cpp:3: includes "toolkit/qt/widget.h", but desktop/INCLUDE_RULES does not allow toolkit/qt
ctimers.cpp|#include "desktop/display.h"|ctimers.cpp:4: includes "desktop/display.h", but ./INCLUDE_RULES does not allow desktop
clock/tick.cpp|#include "tests/fake.h"|clock/tick.cpp:3: includes "tests/fake.h", which is in no folder of the program
clock/INCLUDE_RULES|rm|clock: no INCLUDE_RULES says what its files may include
clock/tick.cpp|#include "toolkit/control.h"|pass
clock/tick.cpp|#include "tick.h"|pass
clock/tick.cpp|// #include "readouts/dials.h" in a comment|pass
toolkit/control.cpp|#include <algorithm>|pass
readouts/dials.cpp|#include "readouts/geometry.h"|pass
main.cpp|#include "toolkit/qt/window_backing.h"|pass
main.cpp|#include "desktop/session_presence.h"|pass
CASES

if [[ $failures -ne 0 ]]; then
    echo "$failures of $case_number cases failed"
    exit 1
fi
echo "PASS: $case_number trees, each include checked against its folder's rules"
