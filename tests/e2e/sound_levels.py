#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a recording of a sound server's sink holds around a moment.

Usage: sound_levels.py RECORDING RATE MOMENT

RECORDING is raw signed 16-bit little-endian mono at RATE samples a second;
MOMENT the second, counted from its first sample, at which a sound is due.
Prints the level, in dB below full scale, of the loudest 50 ms before
MOMENT less half a second, the first 50 ms louder than -50 dBFS and the
loudest after it, then the loudest of the recording's last second. Fails
unless the recording is silent before the moment (nothing above -70 dBFS),
the sound starts within 1.5 s of it and reaches -40 dBFS, and the last
second is silent again: the sound was played once, not at every tick.
"""

import array
import math
import sys

WINDOW = 0.05
SILENT = -70.0
HEARD = -50.0
LOUD = -40.0


def level(samples):
    """The root mean square of SAMPLES in dB below full scale."""
    if not samples:
        return -math.inf
    square = sum(s * s for s in samples) / len(samples)
    return 10 * math.log10(square / 32768.0**2) if square > 0 else -math.inf


def main(path, rate, moment):
    samples = array.array("h")
    with open(path, "rb") as recording:
        samples.frombytes(recording.read())
    if sys.byteorder != "little":
        samples.byteswap()
    step = int(rate * WINDOW)
    levels = [level(samples[i:i + step]) for i in range(0, len(samples) - step + 1, step)]
    at = lambda seconds: max(0, min(len(levels), int(seconds / WINDOW)))
    length = len(levels) * WINDOW
    before = max(levels[:at(moment - 0.5)], default=-math.inf)
    onset = next((i for i, db in enumerate(levels) if db > HEARD), None)
    last = max(levels[at(length - 1):], default=-math.inf)
    print(f"recording {length:.2f} s, the sound due at {moment:.2f} s")
    print(f"before it (0 to {moment - 0.5:.2f} s): loudest {before:.1f} dBFS")
    failures = []
    if before > SILENT:
        failures.append(f"a sound before the moment: {before:.1f} dBFS")
    if onset is None:
        failures.append("no sound at all")
    else:
        peak = max(levels[onset:])
        print(f"first sound at {onset * WINDOW:.2f} s, {onset * WINDOW - moment:+.2f} s from the moment;"
              f" loudest {peak:.1f} dBFS")
        if not moment - 0.5 <= onset * WINDOW <= moment + 1.5:
            failures.append(f"the sound came {onset * WINDOW - moment:+.2f} s from the moment")
        if peak < LOUD:
            failures.append(f"the sound reached only {peak:.1f} dBFS")
    print(f"the last second: loudest {last:.1f} dBFS")
    if last > SILENT:
        failures.append(f"still sounding at the end: {last:.1f} dBFS")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), float(sys.argv[3])))
