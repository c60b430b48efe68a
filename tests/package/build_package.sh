#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from the tree at hand, as
# Debian builds them: dpkg-buildpackage in a copy of the tree, so that the
# tree's own build folders stay out of the source package and the build
# leaves the tree alone. The package's own test run is left out
# (DEB_BUILD_OPTIONS=nocheck) unless the caller's DEB_BUILD_OPTIONS say
# otherwise: the suite has run on the tree already. The build runs on as
# many jobs as there are processors, six at most.
#
# Usage: build_package.sh SOURCE_DIR OUT_DIR [DPKG_BUILDPACKAGE_OPTION...]
# OUT_DIR is emptied first; the .dsc, the source tarball, the .deb files,
# the .buildinfo and the .changes land in it, and the build's log in
# OUT_DIR/build.log. The default options are -us -uc (unsigned, source and
# binary).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/require_tools.sh
source "$(dirname "$0")/../support/require_tools.sh"

source_dir=$(cd "$1" && pwd)
out_dir=$2
shift 2
[ $# -gt 0 ] || set -- -us -uc

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
require_tools dpkg-buildpackage dh

rm -rf "$out_dir"
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
# dpkg-buildpackage writes its results beside the tree it builds.
tree=$out_dir/tavrolo
mkdir "$tree"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    # The files git knows or would add, as they stand in the tree; those
    # deleted in the tree but not yet in git's index stay out.
    (
        cd "$source_dir"
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
            done | xargs -0 cp --parents -P -t "$tree" --
    )
else
    tar -C "$source_dir" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi

jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck parallel=$jobs}
if ! (cd "$tree" && dpkg-buildpackage "$@") >"$out_dir/build.log" 2>&1; then
    tail -n 60 "$out_dir/build.log"
    fail "dpkg-buildpackage failed; the whole log is $out_dir/build.log"
fi
rm -rf "$tree"
ls "$out_dir"
