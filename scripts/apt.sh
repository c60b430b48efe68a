# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# apt as the project's scripts use it to install what they need.

# Prints each PACKAGE that is not installed, one a line.
# Usage: missing_packages PACKAGE...
missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            echo "$p"
    done
}

# Runs COMMAND as root, through sudo where the caller is not root.
# Usage: as_root COMMAND [ARGUMENT...]
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# apt-get as root, asking nothing. Other installs on the machine may hold
# dpkg's lock: it waits for it.
# Usage: apt_get ARGUMENT...
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
