#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes what a screen reader hears of the clock, one line an event.

Listens on the desktop's accessibility bus for the events a screen reader
such as Orca acts on, from the program named on the command line, and
writes each as a tab-separated line, flushed at once:

    EVENT <tab> DETAIL1 <tab> ROLE <tab> NAME <tab> DESCRIPTION <tab> DATA

EVENT is the AT-SPI event type ("object:state-changed:focused"); ROLE,
NAME and DESCRIPTION are the source object's, read when the event comes
(never from the client's cache, which Orca does not use for them either);
DATA is the event's own text, where it carries one (a text change's
text), else what it carries as Python shows it. Once it listens it writes
"listening". Usage: atspi_events.py APPLICATION-NAME
"""
import sys

import pyatspi

EVENTS = [
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed:insert",
]


def clean(text):
    return str(text).replace("\t", " ").replace("\n", " ")


def main():
    application = sys.argv[1]

    def heard(event):
        try:
            host = event.host_application
            if host is None or host.name != application:
                return
            # As Orca asks: names and descriptions are read afresh each time.
            host.setCacheMask(pyatspi.cache.DEFAULT ^ pyatspi.cache.NAME ^ pyatspi.cache.DESCRIPTION)
            source = event.source
            data = event.any_data
            fields = [
                event.type,
                str(event.detail1),
                source.getRoleName(),
                source.name or "",
                source.description or "",
                data if isinstance(data, str) else repr(data),
            ]
        except Exception as fault:  # a source gone meanwhile is news too
            fields = [event.type, "", "", "", "", "fault: " + repr(fault)]
        print("\t".join(clean(f) for f in fields), flush=True)

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
